/*
 * Opens a window on each level change, grows its panel, then brings in a row for each licence that
 * unlocks at exactly that level. Control passes from Show to GenerateItems once the panel has
 * grown, and on to GenerateItemsSequentially, a task kept in _generating so that a later level can
 * stop it. Hide shrinks the panel before it switches activeWindow off, but reverts the HUD and
 * asks for an ad at once.
 */
#include "ui/milestones/NewLevelWindow.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/services/AdsSystem.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/controls/Button.h"
#include "ui/milestones/RewardItemTemplate.h"
#include "ui/windows/HudManager.h"

static constexpr const char* StateName = "UINewLevelState";
static constexpr float PanelSeconds = 0.5f;

void NewLevelWindow::Construct(AdsSystem& adsSystem, LevelModule& levelModule, HudManager& hudManager,
                               LicenseModule& licenseModule)
{
    _adsSystemRef = adsSystem;
    _hudManager = hudManager;
    _licenseModule = licenseModule;
    levelModule.GetReactBrolickLevel().OnChanged.Subscribe(this, &NewLevelWindow::Show);
}

void NewLevelWindow::OnStart()
{
    for (const Ref<Button>& button : closeButtons)
        button->OnClick.Subscribe(this, &NewLevelWindow::Hide);
}

void NewLevelWindow::Show(int level)
{
    _hudManager->SetNewState(StateName);
    // A shrink that is still under way would hide the window again.
    Tweens::KillAll(panel);
    // Without this reset, a level gained while the window is open would find the panel already at
    // 1, with nothing to animate.
    panel->SetLocalScale(0);
    Tweens::Scale(panel, 1, PanelSeconds).OnComplete(this, [this, level] { GenerateItems(level); });
    AudioController::CreateSoundBuilder().WithVolume(0.65f).Play(AudioDataConfig::Instance().levelUp);
    SetActive(true);
}

void NewLevelWindow::Hide()
{
    Tweens::Scale(panel, 0, PanelSeconds).OnComplete(this, [this] { SetActive(false); });
    _hudManager->RevertToPreviousState();
    _adsSystemRef->ShowInterstitialAd();
}

void NewLevelWindow::GenerateItems(int level)
{
    RemoveOldCreatedItems();
    std::vector<Reward> rewards;
    // Only an exact match counts: at level 4, a licence for level 3 is left out.
    for (const LicenseItem& license : _licenseModule->GetLicenseItems())
        if (license.levelForAvailable == level)
            rewards.emplace_back(Texture::Load(license.icon), license.GetLocalizedName());
    _generating = GenerateItemsSequentially(std::move(rewards));
}

void NewLevelWindow::RemoveOldCreatedItems()
{
    // Left running, the last level's rows would go on coming in among the new ones.
    _generating.Stop();
    for (const auto& row : std::exchange(_createdItems, {}))
        row->node->Destroy();
}

// The list is taken by value because it has to live in the coroutine's frame: GenerateItems
// returns while rows are still coming in.
Task<> NewLevelWindow::GenerateItemsSequentially(std::vector<Reward> rewards)
{
    // Each row is made only after the one before has finished its 0.3 seconds, so three licences
    // take about 0.9.
    for (const auto& [icon, name] : rewards)
        co_await AnimateItem(_createdItems.emplace_back(GenerateItem(icon, name))->node);
}

RewardItemTemplate& NewLevelWindow::GenerateItem(TexturePtr icon, const std::string& info)
{
    auto& row = Instantiate<RewardItemTemplate>(rewardItemTemplate, {.parent = itemsSpawn});
    row.node->SetLocalScale(0);
    row.Init(std::move(icon), info);
    return row;
}

Task<> NewLevelWindow::AnimateItem(Ref<Node> row)
{
    co_await Tweens::Scale(row, 1, 0.3f).With(Ease::OutBack);
}
