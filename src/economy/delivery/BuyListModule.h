#pragma once

#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"
#include "engine/core/ObservableMap.h"

/// The cart.
class BuyListModule : public Object
{
public:
    void AddProduct(const StoreProductStruct& product, int quantity);
    void RemoveOneQuantityForProduct(const StoreProductStruct& product);
    Decimal TotalPrice() const;

    /// How many boxes of each product; never less than 1.
    ObservableMap<StoreProductStruct, int> BuyList;
};
