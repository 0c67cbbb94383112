/*
 * Puts the chosen skins on the store's model and keeps the store's name. Initialize on the asset
 * hands the module to each surface and to the name, and has to come first, since they reach the
 * save and the licences through that module. A skin arrives from the save, from a bought licence
 * or from a pick announced by CustomizationItemTemplate, and all three ways end in
 * SetCustomizationItem, which filters, stores and paints.
 */
#include "economy/customization/CustomizationConfigurationSO.h"

#include "economy/customization/CustomizationModule.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/core/DataAsset.h"
#include "ui/customization/CustomizationItemTemplate.h"

void CustomizationMaterial::Initialize(CustomizationModule& module)
{
    _customizationModule = module;
    _targetModel = Model::Load("models/store.glb");
    // A bought skin is applied at once, and ids that belong elsewhere are dropped by
    // SetCustomizationItem. Both handlers keep this surface's address, so customizationMaterials
    // must not grow or be reordered after Initialize.
    module.LicenseModule.OnBuy.Subscribe(module, [this](const std::string& id) { SetCustomizationItem(id); });
    CustomizationItemTemplate::OnItemIdAndCustomizationIdSelected->Subscribe(
        module,
        [this](const std::string& id, const std::string& surface) { OnCustomizationItemSelected(id, surface); });
}

void CustomizationMaterial::LoadSaved()
{
    // A missing entry and an empty one are treated alike: both fall through to the first skin.
    if (const std::string saved = _customizationModule->Stored(customizationId).value_or(""); !saved.empty())
        return SetCustomizationItem(saved);
    if (materialItemIds.Value.empty())
        return Log::Error("The surface {0} has no skins", customizationId);
    // This also stores the first skin, so the next load finds it as the saved choice.
    SetCustomizationItem(materialItemIds.Value.front());
}

void CustomizationMaterial::OnCustomizationItemSelected(const std::string& itemId, const std::string& selectedFor)
{
    // The event reaches each subscribed surface, and the id it carries picks the one that reacts.
    if (selectedFor == customizationId)
        SetCustomizationItem(itemId);
}

void CustomizationMaterial::SetCustomizationItem(const std::string& itemId)
{
    const std::optional<LicenseItem> skin = GetCustomizationItem(itemId);
    if (!skin)
        return;
    // Stored before the picture is read. A skin without an icon is still remembered, while the
    // model keeps its present texture.
    _customizationModule->Store(customizationId, itemId);
    // Not the icon's own texture: on a surface the picture has to repeat.
    if (const auto file = skin->icon.empty() ? std::nullopt : Files::Read(Files::Asset(skin->icon)))
        SetMaterialTexture(Texture::FromFile(*file, skin->icon, {.repeat = true, .mipmaps = true}));
}

std::optional<LicenseItem> CustomizationMaterial::GetCustomizationItem(const std::string& itemId) const
{
    if (std::ranges::find(materialItemIds.Value, itemId) == materialItemIds.Value.end())
        return std::nullopt;
    return _customizationModule->LicenseModule.GetLicenseItem(itemId);
}

void CustomizationMaterial::SetMaterialTexture(TexturePtr texture) const
{
    // A model without a material of this name stays unchanged.
    if (const MaterialPtr material = _targetModel->FindMaterial(targetMaterial))
        material->texture = std::move(texture);
}

void CustomizationName::Initialize(CustomizationModule& module)
{
    _customizationModule = module;
}

void CustomizationName::LoadName()
{
    // With nothing stored, the name is set to its own present value, so the default survives.
    Name.Set(_customizationModule->Stored(customizationId).value_or(Name.Value()));
}

void CustomizationName::Rename(const std::string& name)
{
    Name.Set(name);
    _customizationModule->Store(customizationId, name);
}

CustomizationConfigurationSO& CustomizationConfigurationSO::Instance()
{
    return DataAsset::Get<CustomizationConfigurationSO>(
        "Configurations/CustomizationItems/CustomizationConfigurationSO");
}

void CustomizationConfigurationSO::Initialize(CustomizationModule& module)
{
    for (CustomizationMaterial& material : customizationMaterials)
        material.Initialize(module);
    customizationName.Initialize(module);
}
