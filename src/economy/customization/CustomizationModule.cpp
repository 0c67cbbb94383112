/*
 * Starts the customization once, and reads and writes its choices in the save. Initialize first
 * connects the surfaces and the name, then InitAsync waits for the save service and has each of
 * them load its choice. Stored and Store share the string entries of GameData, keyed by
 * customization id.
 */
#include "economy/customization/CustomizationModule.h"

#include "app/save/SaveLoadService.h"

void CustomizationModule::Initialize()
{
    // The exchange marks the module as started and lets only the first call through. A second pass
    // would subscribe the surfaces' handlers again.
    if (std::exchange(IsInited, true))
        return;
    Log::Info("CustomizationModule is Initialized");
    CustomizationConfigurationSo.Initialize(*this);
    InitAsync();
}

Task<> CustomizationModule::InitAsync()
{
    co_await SaveLoadService.WhenInited();
    for (CustomizationMaterial& material : CustomizationConfigurationSo.customizationMaterials)
        material.LoadSaved();
    CustomizationConfigurationSo.customizationName.LoadName();
}

std::optional<std::string> CustomizationModule::Stored(const std::string& customizationId) const
{
    return SaveLoadService.GetData(SaveKey::GameData).stringContainer.GetValue(customizationId);
}

void CustomizationModule::Store(const std::string& customizationId, const std::string& choice)
{
    SaveLoadService.GetData(SaveKey::GameData).stringContainer.SetValue(customizationId, choice);
    SaveLoadService.SaveData(SaveKey::GameData);
}
