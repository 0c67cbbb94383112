#pragma once

#include "engine/Engine.h"
#include "engine/input/Key.h"
#include "second_game/game/Mode.h"

namespace Quendal
{

class ShopScript;

/// Copies of the saved values, as of the last UpdatePlayerValues.
struct PlayerValues
{
    float Health = 0;
    int Money = 0;
    std::string Name;
    int Experience = 0;
};

/// The settings of the game, what the player is doing, and the only way that money and experience change.
class AdvancedGameManager final : public Behaviour, public Singleton<AdvancedGameManager>
{
public:
    void UpdatePlayerValues();
    /// Never refuses: the money may go below zero.
    void Spend(int price);
    void Get(CollactableType type, int amount);
    void Set_ProfileName(std::string_view name);
    /// Raises the customers' shopping rate by the posters on the walls.
    void CheckTheRate();
    void CreateDust(const Node& t);
    void DailyStart();

    /// Tells the player what is lacking, if anything.
    bool CheckAffordable(int price, int experience);
    /// Changes the saved money, with no notification and no experience.
    void AddToSavedMoney(int amount);
    bool IsMobile() const { return controllerType == ControllerType::Mobile; }
    /// "$12"
    std::string Priced(int amount) const { return CurrencySymbol + std::to_string(amount); }
    /// Hands the cursor to a panel, or back to looking around.
    void FreeCursor() const;
    void LockCursor() const;

    Ref<Node> CameraMain;
    PlayerValues playerValues;
    ControllerType controllerType = ControllerType::PC;
    Ref<Node> incomingOrderBoxPoint;
    Mode CurrentMode = Mode::Free;
    int StartingMoneyAmount = 1000;
    int StartingExperienceAmount = 1;
    Key InteractingKey = Key::E;
    Key GrabbingKey = Key::G;
    Key SelectionKey = Key::Tab;
    /// The chance, in percent, that an idle customer decides to shop.
    int NPCShoppingPercentageRate = 25;
    int BaseNPCShoppingPercentageRate = 0;
    bool postersAmountCanEffectNPCShoppingPercentageRate = false;
    std::string CurrencySymbol = "$";
    std::vector<Template> DustPrefabs;
    Ref<ShopScript> currentSelectedShop;
    std::vector<Ref<Node>> dusts;
    /// Nobody buys a product at this many times its cost.
    int ProductsProfitLimitForBeingExpensiveTimes = 3;
    bool canHireCashier = true;
    int cashierDailySalary = 5;
    bool canHireCleaner = true;
    int cleanerDailySalary = 5;
    bool cashierHired = false;
    bool cleanerHired = false;
    Ref<Node> Cleaner;
    Ref<Node> Cashier;
    int EarnXPPerEarnings = 100;
    GivingChangeOption givingChangeOption = GivingChangeOption::Both;
    bool isShopOpen = false;
    bool isHangingSignActive = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void GainMoney(int amount);
    void GainExperience(int amount);
};

inline AdvancedGameManager& Game()
{
    return AdvancedGameManager::Instance();
}

}
