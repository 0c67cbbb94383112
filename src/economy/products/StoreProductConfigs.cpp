/*
 * Serves the catalogue and a map of selling prices that starts from the catalogue's prices. The
 * map is built on first request, and InitSaveData lays the saved prices over it once the save
 * service is ready. SaveData writes one price to the save and does not touch the map.
 */
#include "economy/products/StoreProductConfigs.h"

#include "app/save/SaveLoadService.h"
#include "engine/core/DataAsset.h"

const std::vector<StoreProductStruct>& StoreProductConfigs::StoreProducts()
{
    return DataAsset::Get<StoreProductList>("Configurations/StoreProductList").productList;
}

const StoreProductStruct& StoreProductConfigs::GetStoreProduct(std::string_view productId)
{
    static const StoreProductStruct empty;
    const auto& products = StoreProducts();
    const auto found = std::ranges::find(products, productId, &StoreProductStruct::id);
    return found == products.end() ? empty : *found;
}

ObservableMap<std::string, Decimal>& StoreProductConfigs::PriceProperty()
{
    // Later calls return this same map, so subscriptions to it and changed prices stay in force.
    if (_priceProperty)
        return *_priceProperty;
    _priceProperty.emplace();
    // If an id occurs twice, the first entry sets the price, and GetStoreProduct finds that same
    // entry.
    for (const StoreProductStruct& product : StoreProducts())
        if (!_priceProperty->Contains(product.id))
            _priceProperty->Set(product.id, product.basicPrice());
    return *_priceProperty;
}

void StoreProductConfigs::SaveData(const std::string& productId, Decimal price)
{
    _saveLoadService.GetData(SaveKey::StoreProducts).floatContainer.SetValue(productId, price.ToFloat());
    _saveLoadService.SaveData(SaveKey::StoreProducts);
}

Task<> StoreProductConfigs::InitSaveData()
{
    co_await _saveLoadService.WhenInited();
    // PriceProperty builds the map here if nobody has asked for it yet, so saved prices always
    // land on top. A product without a saved price keeps its basicPrice.
    for (const auto& [id, price] : _saveLoadService.GetData(SaveKey::StoreProducts).floatContainer)
    {
        PriceProperty().Set(id, Decimal(price));
    }
}
