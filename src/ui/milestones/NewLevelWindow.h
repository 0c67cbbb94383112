#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace engine
{
class Button;
}

class AdsSystem;
class HudManager;
class LevelModule;
class LicenseModule;
class RewardItemTemplate;

/// Celebrates each new level with the licences that it makes available.
class NewLevelWindow : public Behaviour
{
public:
    void Construct(AdsSystem& adsSystem, LevelModule& levelModule, HudManager& hudManager,
                   LicenseModule& licenseModule);
    void Show(int level);
    void Hide();
    void SetActive(bool active) { activeWindow->SetActive(active); }
    void GenerateItems(int level);
    void RemoveOldCreatedItems();
    RewardItemTemplate& GenerateItem(TexturePtr icon, const std::string& info);

    /// Apart from the HUD state's own object, so that it can shrink away after the HUD has been switched back.
    Ref<Node> activeWindow;
    std::vector<Ref<Button>> closeButtons;
    Template rewardItemTemplate;
    Ref<Node> itemsSpawn;
    Ref<Node> panel;

private:
    using Reward = std::pair<TexturePtr, std::string>;

    void OnStart() override;
    Task<> GenerateItemsSequentially(std::vector<Reward> rewards);
    Task<> AnimateItem(Ref<Node> row);

    std::vector<Ref<RewardItemTemplate>> _createdItems;
    Task<> _generating;
    Ref<AdsSystem> _adsSystemRef;
    Ref<HudManager> _hudManager;
    Ref<LicenseModule> _licenseModule;
};
