/*
 * Builds the list of owned licences from the catalogue and the saved progress, and answers
 * questions about both. InitAsync reads the catalogue, waits for the save service, grants the free
 * licences and collects what the save marks as owned, and then sets IsInited. Later purchases
 * enter through BuyItemById, which changes the list in memory and raises the events.
 */
#include "economy/licenses/LicenseModule.h"

#include "app/save/SaveLoadService.h"
#include "engine/core/DataAsset.h"

Task<> LicenseModule::InitAsync()
{
    // Filled before the wait, so the catalogue can be read while ownership is still unknown.
    _allLicenseItems = DataAsset::Get<LicenseItemList>("Configurations/LicenseItemList").items;
    co_await _saveLoadService.WhenInited();

    auto& progress = _saveLoadService.GetData(SaveKey::ProgressData).intContainer;
    // A free licence already saved as 1 was granted before and is not announced again.
    for (const LicenseItem& item : _allLicenseItems)
        if (item.freeAutoOpen && progress.GetValue(item.id) != 1)
        {
            progress.SetValue(item.id, 1);
            BuyItemById(item.id);
        }
    for (const LicenseItem& item : _allLicenseItems)
        if (progress.GetValue(item.id) > 0)
            _currentLicenses.push_back(item.id);
    IsInited = true;
}

void LicenseModule::BuyItemById(const std::string& id)
{
    // An unknown id yields the empty record and is dropped without an event.
    if (GetLicenseItem(id).id.empty())
        return;
    // Entered before the events, so a listener that asks LicenseIsBuyedById already gets true.
    _currentLicenses.push_back(id);
    OnBuySomething();
    OnBuy(id);
}

bool LicenseModule::LicenseIsBuyedById(std::string_view checkId) const
{
    return checkId.empty() || std::ranges::find(_currentLicenses, checkId) != _currentLicenses.end();
}

const LicenseItem& LicenseModule::GetLicenseItem(std::string_view productId) const
{
    // Static, because the caller receives a reference that has to outlive the call.
    static const LicenseItem empty;
    const auto found = std::ranges::find(_allLicenseItems, productId, &LicenseItem::id);
    return found == _allLicenseItems.end() ? empty : *found;
}

TexturePtr LicenseModule::LoadSprite(const std::string& iconKey)
{
    if (iconKey.empty() || !std::filesystem::exists(Files::Asset(iconKey)))
        return nullptr;
    Log::Info("LOAD SPRITE KEY {0}", iconKey);
    return Texture::Load(iconKey);
}
