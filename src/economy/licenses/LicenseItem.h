#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Json.h"

/// Something bought once and for good: a range of products, a member of staff or a skin.
struct LicenseItem
{
    static constexpr const char* KeyLocalizationLicense = "Items/License/";

    std::string id;
    std::string nameKey;
    int levelForAvailable = 0;
    float editorPrice = 0;
    /// A picture's path.
    std::string icon;
    /// The licence that must be owned first, if any.
    std::string idForUnlock;
    /// Owned from the start.
    bool freeAutoOpen = false;

    JSON_FIELDS(id, nameKey, levelForAvailable, editorPrice, icon, idForUnlock, freeAutoOpen)

    engine::Decimal BasicPrice() const { return engine::Decimal(editorPrice); }
    std::string LocalizationNameKey() const { return KeyLocalizationLicense + nameKey; }
    std::string GetLocalizedName() const;

    bool operator==(const LicenseItem& other) const;
};

/// The catalogue asset.
struct LicenseItemList
{
    std::vector<LicenseItem> items;

    JSON_FIELDS(items)
};
