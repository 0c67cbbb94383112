#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Json.h"

/// Which racks take a product: shelving, fridge, freezer, produce stand, bakery, drinks.
enum class StorageType
{
    Type_1,
    Type_2,
    Type_3,
    Type_4,
    Type_5,
    Type_6
};

/// One entry of the catalogue: goods that come in boxes, or a rack.
struct StoreProductStruct
{
    enum class ProductType
    {
        Default,
        RackGroup,
        /// Not offered by the shop.
        Disabled
    };

    std::string id;
    float _editorPrice = 0;
    std::string localizeKey;
    /// A picture's path.
    std::string icon;
    ProductType productType = ProductType::Default;
    /// Template keys, which are also the models' paths. A rack has the first, goods have the second.
    std::string rackPrefab;
    std::string visualPrefab;
    ::StorageType StorageType = ::StorageType::Type_1;
    /// Units in one delivered box.
    int countOnStack = 0;
    /// Empty for what is always offered.
    std::string licenseIdForUnlock;

    JSON_FIELDS(id, _editorPrice, localizeKey, icon, productType, rackPrefab, visualPrefab, StorageType, countOnStack,
                licenseIdForUnlock)

    std::string FullLocalizeKey() const { return "Items/Product/" + localizeKey; }
    /// The cost of one box, and the selling price of one unit until the player sets another.
    engine::Decimal basicPrice() const { return engine::Decimal(_editorPrice); }

    bool IsDrink() const { return StorageType == ::StorageType::Type_6; }
    bool IsFood() const { return !IsDrink() && licenseIdForUnlock != "License_Household"; }

    /// Equal records share a line of the cart.
    bool operator==(const StoreProductStruct& other) const
    {
        const auto key = [](const StoreProductStruct& p) {
            return std::tie(p.id, p._editorPrice, p.localizeKey, p.icon, p.visualPrefab, p.StorageType, p.countOnStack);
        };
        return key(*this) == key(other);
    }
};

/// The catalogue asset.
struct StoreProductList
{
    std::vector<StoreProductStruct> productList;

    JSON_FIELDS(productList)
};
