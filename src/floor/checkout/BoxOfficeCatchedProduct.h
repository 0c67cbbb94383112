#pragma once

#include "engine/Engine.h"

class StoreProductObject;

/// Marks a product on the counter that is still to be scanned.
class BoxOfficeCatchedProduct : public Behaviour
{
public:
    Ref<StoreProductObject> currentStoreProduct;
};
