#pragma once

#include "app/Namespaces.h"
#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"

/// One unit of goods, in a box, on a shelf, in a basket or on the counter.
class StoreProductObject : public Behaviour
{
public:
    void SetParams(const StoreProductStruct& product);
    Ref<::GridObject> GridObject() const;
    /// Its collider is off until somebody wants rays to find it.
    void SetTappable(bool isTappable) const;

    std::string ID;
    std::string ProductNameLocalizeKey;
    /// What the checkout charges for it: the price on the tag of its shelf.
    Decimal Price;
    ::StorageType StorageType = ::StorageType::Type_1;
};
