/*
 * Turns a product id into a unit in the scene: the record names the template, and the unit made
 * from that template is then filled from the same record.
 */
#include "floor/products/StoreProductSpawner.h"

#include "economy/products/StoreProductConfigs.h"
#include "engine/render/AddModel.h"

Ref<StoreProductObject> StoreProductSpawner::SpawnStoreProduct(const std::string& productId, Ref<Node> parent) const
{
    Log::Info("Spawning store product: {}", productId);
    const StoreProductStruct& record = _storeProductConfigs.GetStoreProduct(productId);
    const Template visual = Templates::Find(record.visualPrefab);
    // A record whose visual has no template gives a warning and an empty result, which callers
    // have to handle.
    if (!visual)
    {
        Log::Warning("Store product not found: {}", productId);
        return nullptr;
    }
    auto& product = Instantiate<StoreProductObject>(visual, {.parent = parent});
    product.SetParams(record);
    return product;
}

Vec3 StoreProductSpawner::UnitSize(const StoreProductStruct& product)
{
    return AnchorSize(product.visualPrefab);
}
