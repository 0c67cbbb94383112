/*
 * Creates the shop's cards through the factory as soon as Construct has stored it, skipping
 * disabled products and giving rack groups a parent of their own.
 */
#include "ui/shop/ShopProductSpawner.h"

#include "economy/products/StoreProductConfigs.h"

void ShopProductSpawner::Construct(UIShopProductTemplate::Factory& factory)
{
    // Only the address is kept, so the factory must still exist whenever SpawnContent is called.
    _factory = &factory;
    SpawnContent();
}

void ShopProductSpawner::SpawnContent()
{
    using enum StoreProductStruct::ProductType;
    for (const StoreProductStruct& product : StoreProductConfigs::StoreProducts())
        if (product.productType != Disabled)
            _factory->Create(product,
                             {.parent = product.productType == RackGroup ? contentRocksGroupPoint : contentPoint});
}
