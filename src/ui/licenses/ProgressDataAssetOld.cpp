/*
 * Loads a licence catalogue from a data asset and answers queries with copies, so that callers
 * cannot alter the catalogue.
 */
#include "ui/licenses/ProgressDataAssetOld.h"

#include "engine/core/DataAsset.h"

namespace UI::License
{

const ProgressDataAssetOld& ProgressDataAssetOld::Instance()
{
    return engine::DataAsset::Get<ProgressDataAssetOld>("Configurations/ProgressDefaultData");
}

LicenseItem ProgressDataAssetOld::GetProgressItemById(std::string_view id) const
{
    // If an id occurs twice, the first entry wins.
    const auto found = std::ranges::find(ProgressItems, id, &LicenseItem::id);
    return found == ProgressItems.end() ? LicenseItem() : *found;
}

std::vector<LicenseItem> ProgressDataAssetOld::GetProgressItemsOnlyAvailableAtLevel(int level) const
{
    std::vector<LicenseItem> items = ProgressItems;
    // Keeps exact matches only: level 3 leaves out the items of levels 1 and 2.
    std::erase_if(items, [level](const LicenseItem& item) { return item.levelForAvailable != level; });
    return items;
}

}
