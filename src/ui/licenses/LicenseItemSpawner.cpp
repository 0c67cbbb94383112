/*
 * Fills the licence list with one row per id, in the order of the list, and hands each row its
 * licence and the modules it needs.
 */
#include "ui/licenses/LicenseItemSpawner.h"

#include "app/save/SaveLoadService.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "ui/licenses/UILicenseItemTemplate.h"

namespace UI::License
{

void LicenseItemSpawner::Construct(LevelModule& levelModule, SaveLoadService& saveLoadService,
                                   LicenseModule& licenseModule, GoldModule& goldModule)
{
    _levelModule = levelModule;
    _saveLoadService = saveLoadService;
    _licenseModule = licenseModule;
    _goldModule = goldModule;
    // Comes last, because the rows are given the members set above; Construct may return before
    // any row exists.
    SpawnContent();
}

Task<> LicenseItemSpawner::SpawnContent()
{
    // A row asks during Init whether its licence is owned and wires itself accordingly, so an
    // early answer would leave it wrong.
    co_await WaitUntil([this] { return _licenseModule->IsInited; });
    for (const std::string& id : itemIds.Value)
        Instantiate<UILicenseItemTemplate>(uiLicenseItemPrefab, {.parent = licenseContent})
            .Init(_licenseModule->GetLicenseItem(id), *_levelModule, *_saveLoadService, *_licenseModule, *_goldModule);
}

}
