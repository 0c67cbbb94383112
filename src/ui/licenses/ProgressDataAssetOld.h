#pragma once

#include "app/Namespaces.h"
#include "economy/licenses/LicenseItem.h"
#include <vector>

namespace UI::License
{

/// The earlier form of the licence catalogue.
struct ProgressDataAssetOld
{
    static const ProgressDataAssetOld& Instance();

    /// The empty record for an unknown id.
    LicenseItem GetProgressItemById(std::string_view id) const;
    std::vector<LicenseItem> GetProgressItemsOnlyAvailableAtLevel(int level) const;

    std::vector<LicenseItem> ProgressItems;
    JSON_FIELDS(ProgressItems)
};

}
