#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Decimal.h"
#include "engine/widgets/controls/Button.h"

class GameConfig;
class HudManager;

namespace MiniGames::BoxOfficeMiniGame
{

/// The panel on which the player counts out the change.
class CashUI : public Behaviour
{
public:
    /// A note or coin: its button, and what is laid on the counter for it.
    struct Denomination
    {
        Decimal amount;
        Ref<Button> button;
        Template moneyObject;
    };

    void Construct(HudManager& hudManager, GameConfig& gameConfig);

    void AddCash(Decimal count);
    void RemoveLastCash();
    void ClearCash();
    /// Credits the sale when the change is exact, or only a little too much.
    void ConfirmBuy();
    Decimal ChangeGiven() const;
    /// Each note and coin with its amount, button and money object.
    std::array<Denomination, 10> Denominations() const;

    Ref<Button> _1Dollar, _5Dollar, _10Dollar, _20Dollar, _50Dollar;
    Ref<Button> _1Cent, _5Cent, _10Cent, _25Cent, _50Cent;
    Ref<Button> backButton;
    Ref<Button> okButton;
    Ref<Button> cancelButton;
    /// What is laid on the counter for each note and coin.
    Template _1DollarObject, _5DollarObject, _10DollarObject, _20DollarObject, _50DollarObject;
    Template _1CentObject, _5CentObject, _10CentObject, _25CentObject, _50CentObject;

private:
    void OnCreate() override { Init(); }
    void OnStart() override { UpdateUI(); }
    void Init();
    void UpdateUI();
    BoxOfficeMiniGame& Counter() const;

    Ref<HudManager> _hudManager;
    GameConfig* _gameConfig = nullptr;
    std::vector<Decimal> _cashList;
};

}
