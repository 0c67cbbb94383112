#pragma once

#include "app/values/StringArraySO.h"
#include "economy/licenses/LicenseItem.h"
#include "engine/Engine.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"

class CustomizationModule;

/// A surface of the store that takes skins.
struct CustomizationMaterial
{
    void Initialize(CustomizationModule& module);
    /// Applies the saved skin, or else the first.
    void LoadSaved();
    void OnCustomizationItemSelected(const std::string& itemId, const std::string& selectedFor);
    /// Applies and saves a skin. Any other licence is ignored.
    void SetCustomizationItem(const std::string& itemId);
    /// Owned or not; nothing for a licence that is no skin of this surface.
    std::optional<LicenseItem> GetCustomizationItem(const std::string& itemId) const;
    void SetMaterialTexture(TexturePtr texture) const;

    std::string customizationId;
    StringArraySO materialItemIds;
    /// The name of a material of the store's model.
    std::string targetMaterial;
    JSON_FIELDS(customizationId, materialItemIds, targetMaterial)

    Ref<CustomizationModule> _customizationModule;
    /// The store's model, which holds `targetMaterial`. Held for the whole run as the asset holds its material: the
    /// unused assets released after every unload would otherwise include it, and the store would be drawn from a
    /// fresh copy that never got the skin.
    ModelPtr _targetModel;
};

/// The store's name.
struct CustomizationName
{
    void Initialize(CustomizationModule& module);
    void LoadName();
    /// Sets and saves it. Paying is the caller's job.
    void Rename(const std::string& name);

    std::string customizationId;
    int nameSaveCost = 0;
    JSON_FIELDS(customizationId, nameSaveCost)

    Observable<std::string> Name{"Velmora"};
    Ref<CustomizationModule> _customizationModule;
};

struct CustomizationConfigurationSO
{
    static CustomizationConfigurationSO& Instance();
    void Initialize(CustomizationModule& module);

    std::vector<CustomizationMaterial> customizationMaterials;
    CustomizationName customizationName;
    JSON_FIELDS(customizationMaterials, customizationName)
};
