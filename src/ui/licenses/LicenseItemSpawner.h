#pragma once

#include "app/Namespaces.h"
#include "app/values/StringArraySO.h"
#include "engine/Engine.h"

class GoldModule;
class LevelModule;
class LicenseModule;

namespace UI::License
{

/// Makes a row for each licence of a list.
class LicenseItemSpawner : public Behaviour
{
public:
    void Construct(LevelModule& levelModule, ::SaveLoadService& saveLoadService, LicenseModule& licenseModule,
                   GoldModule& goldModule);
    /// Waits until the owned licences are known.
    Task<> SpawnContent();

    Ref<Node> licenseContent;
    StringArraySO itemIds;
    Template uiLicenseItemPrefab;

private:
    Ref<LicenseModule> _licenseModule;
    Ref<LevelModule> _levelModule;
    Ref<SaveLoadService> _saveLoadService;
    Ref<GoldModule> _goldModule;
};

}
