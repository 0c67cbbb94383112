/*
 * Keeps the player's money and experience in the preferences and prepares the game when it starts.
 * Every change of either goes through AddToSaved, while playerValues is a copy that must be
 * refreshed before it is compared. OnCreate registers the instance and applies the saved staff;
 * OnStart then reaches for the HUD and the inventory. Earning money can also earn experience,
 * which is why GainMoney may call GainExperience.
 */
#include "second_game/game/AdvancedGameManager.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/FirstPersonController.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

namespace
{
// Further dust is not created until one of these is gone.
constexpr size_t MostDusts = 5;

// The fallback counts as the old value when nothing is saved yet: spending 50 from a starting 1000
// saves 950. It must be the same one that UpdatePlayerValues uses, or the shown and the saved
// amounts would differ.
void AddToSaved(std::string_view key, int fallback, int amount)
{
    SaveInt(key, Preferences::GetInt(key, fallback) + amount);
}
}

void AdvancedGameManager::OnCreate()
{
    BecomeInstance();
    // An active sign means that the shop is closed.
    isShopOpen = !isHangingSignActive;
    cashierHired = Preferences::GetInt(Keys::CashierHired) != 0;
    cleanerHired = Preferences::GetInt(Keys::CleanerHired) != 0;
    Cashier->SetActive(cashierHired);
    Cleaner->SetActive(cleanerHired);
}

void AdvancedGameManager::OnStart()
{
    UpdatePlayerValues();
    Hud().Crosshair->node->SetActive(true);
    LockCursor();
    DailyStart();

    Inventory().LoadBuiltObjects();
    Inventory().LoadSellableObjects();
    // Comes after both loads, so that the objects they bring back are there to arrange.
    Inventory().ArrangeEverything();

    Graphics::SetTargetFrameRate(60);
    // Remembers the rate without posters. CheckTheRate starts from this each time, otherwise the
    // bonus would be added again every five seconds.
    BaseNPCShoppingPercentageRate = NPCShoppingPercentageRate;
    if (postersAmountCanEffectNPCShoppingPercentageRate)
        CallRepeating("CheckTheRate", 5, 5, [this] { CheckTheRate(); });
}

void AdvancedGameManager::DailyStart()
{
    CameraMain->SetActive(true);
    Hud().image_Blinking->node->SetActive(true);
    Hud().Blink();
    FirstPersonController::Instance().SetEnabled(true);
    CameraScript::Instance().SetEnabled(true);
}

void AdvancedGameManager::UpdatePlayerValues()
{
    playerValues = {.Health = Hero().Health,
                    .Money = Preferences::GetInt(Keys::Money, StartingMoneyAmount),
                    .Name = Preferences::GetString(Keys::ProfileName),
                    .Experience = Preferences::GetInt(Keys::Experience, StartingExperienceAmount)};
}

bool AdvancedGameManager::CheckAffordable(int price, int experience)
{
    UpdatePlayerValues();
    // Experience is a threshold and is not used up. When both fall short, the warning names the
    // money.
    if (playerValues.Money >= price && playerValues.Experience >= experience)
        return true;
    Hud().Show_Warning_Not(playerValues.Money < price ? "Insufficent Money!" : "Insufficent Experience!", false);
    return false;
}

void AdvancedGameManager::AddToSavedMoney(int amount)
{
    AddToSaved(Keys::Money, StartingMoneyAmount, amount);
    Hud().UpdateStatus();
}

void AdvancedGameManager::Spend(int price)
{
    AddToSavedMoney(-price);
    Sounds().Play_audioClip_Coin();
    Hud().Show_SpendGet(-price);
}

void AdvancedGameManager::Get(CollactableType type, int amount)
{
    if (type == CollactableType::Money)
        GainMoney(amount);
    else if (type == CollactableType::Experience)
        GainExperience(amount);
}

void AdvancedGameManager::GainMoney(int amount)
{
    AddToSaved(Keys::Money, StartingMoneyAmount, amount);
    Sounds().Play_audioClip_Coin();
    Hud().UpdateStatus();
    Hud().Show_SpendGet(amount);
    // The comparison below needs the new amount, not the copy from before this gain.
    UpdatePlayerValues();

    // With a mark of 1000 and a step of 100, reaching 1099 earns nothing and reaching 1100 earns
    // one point. The mark then moves to the current money, so a single gain gives at most one
    // point: a jump to 1350 also earns one, and the next is due at 1450.
    if (playerValues.Money < Preferences::GetInt(Keys::LastXPEarnedMoney) + EarnXPPerEarnings)
        return;
    GainExperience(1);
    SaveInt(Keys::LastXPEarnedMoney, playerValues.Money);
}

void AdvancedGameManager::GainExperience(int amount)
{
    AddToSaved(Keys::Experience, StartingExperienceAmount, amount);
    Sounds().Play_audioClip_Experience();
    Hud().UpdateStatus();
    Hud().Show_SpendGet(amount);
}

void AdvancedGameManager::Set_ProfileName(std::string_view name)
{
    Preferences::SetString(Keys::ProfileName, name);
    Preferences::Save();
    UpdatePlayerValues();
}

void AdvancedGameManager::CheckTheRate()
{
    float attraction = 0;
    for (const Ref<Poster>& poster : Inventory().Placed<Poster>())
        attraction += poster->CustomerAttractionPoint;
    // The points are summed first and rounded once: posters of 3.2 and 4.4 on a base of 25 give 25
    // + 8 = 33. The cap keeps the result a valid percentage.
    NPCShoppingPercentageRate = std::min(BaseNPCShoppingPercentageRate + int(std::nearbyint(attraction)), 100);
}

void AdvancedGameManager::CreateDust(const Node& t)
{
    // Drops references to dust that no longer exists, which would otherwise keep taking up places
    // under the limit.
    RemoveEmpty(dusts);
    // The small lift keeps the dust from lying in the same plane as the floor.
    if (dusts.size() < MostDusts)
        dusts.push_back(Instantiate(Random::Pick(DustPrefabs), {.position = t.Position() + Axis::Up * 0.05f}));
}

void AdvancedGameManager::FreeCursor() const
{
    Input::SetCursor(CursorMode::Confined);
}

void AdvancedGameManager::LockCursor() const
{
    // On mobile the cursor is not locked, so here this does the same as FreeCursor.
    Input::SetCursor(IsMobile() ? CursorMode::Confined : CursorMode::Locked);
}

}
