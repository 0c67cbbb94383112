#pragma once

#include "app/Namespaces.h"
#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"
#include "engine/core/ObservableMap.h"

/// The catalogue, and the selling price of each product.
class StoreProductConfigs : public Object
{
public:
    explicit StoreProductConfigs(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    void Initialize() { InitSaveData(); }

    static const std::vector<StoreProductStruct>& StoreProducts();
    /// The empty record for an unknown id.
    static const StoreProductStruct& GetStoreProduct(std::string_view productId);

    /// Selling prices by product id. Whoever follows a replacement passes it on to SaveData.
    ObservableMap<std::string, Decimal>& PriceProperty();
    void SaveData(const std::string& productId, Decimal price);

private:
    Task<> InitSaveData();

    std::optional<ObservableMap<std::string, Decimal>> _priceProperty;
    SaveLoadService& _saveLoadService;
};
