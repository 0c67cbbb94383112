/*
 * Ties the store's customization asset to the save and to the licences. The surfaces and the name
 * call back into this object: they read and write their choices through Stored and Store, and the
 * surfaces also look up skins in its LicenseModule.
 */
#pragma once

#include "app/Namespaces.h"
#include "economy/customization/CustomizationConfigurationSO.h"

class LicenseModule;

/// Keeps the skins and the name that the player has chosen for the store.
class CustomizationModule : public Object
{
public:
    CustomizationModule(::LicenseModule& licenseModule, ::SaveLoadService& saveLoadService)
        : LicenseModule(licenseModule), SaveLoadService(saveLoadService)
    {
    }

    void Initialize();
    std::optional<std::string> Stored(const std::string& customizationId) const;
    void Store(const std::string& customizationId, const std::string& choice);

    // Set at the start of Initialize, so true does not mean that the saved choices are applied
    // yet.
    bool IsInited = false;
    ::LicenseModule& LicenseModule;
    ::SaveLoadService& SaveLoadService;
    CustomizationConfigurationSO& CustomizationConfigurationSo = CustomizationConfigurationSO::Instance();

private:
    Task<> InitAsync();
};
