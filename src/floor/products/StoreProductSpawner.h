#pragma once

#include "floor/products/StoreProductObject.h"

class StoreProductConfigs;

/// Makes single units of the catalogue's goods.
class StoreProductSpawner
{
public:
    explicit StoreProductSpawner(StoreProductConfigs& configs) : _storeProductConfigs(configs) {}

    /// Empty for an id that names no goods.
    Ref<StoreProductObject> SpawnStoreProduct(const std::string& productId, Ref<Node> parent) const;
    /// The grid cell that one unit takes, without making one.
    static Vec3 UnitSize(const StoreProductStruct& product);

private:
    StoreProductConfigs& _storeProductConfigs;
};
