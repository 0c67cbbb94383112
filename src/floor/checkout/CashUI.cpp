/*
 * Lets the player count out change and checks it before the sale is credited. The amounts chosen
 * are kept in a list here while the counter shows a matching pile of money, so adding, taking back
 * and clearing act on both.
 */
#include "floor/checkout/CashUI.h"

#include "app/config/GameConfig.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "ui/windows/HudManager.h"

#include <numeric>

namespace MiniGames::BoxOfficeMiniGame
{

void CashUI::Construct(HudManager& hudManager, GameConfig& gameConfig)
{
    _hudManager = hudManager;
    _gameConfig = &gameConfig;
}

std::array<CashUI::Denomination, 10> CashUI::Denominations() const
{
    // The amounts are built the same way on each call, so AddCash can find a piece again by
    // comparing them for equality.
    const Decimal cent = Decimal(1) / 100;
    return {{{1, _1Dollar, _1DollarObject},
             {5, _5Dollar, _5DollarObject},
             {10, _10Dollar, _10DollarObject},
             {20, _20Dollar, _20DollarObject},
             {50, _50Dollar, _50DollarObject},
             {cent, _1Cent, _1CentObject},
             {cent * 5, _5Cent, _5CentObject},
             {cent * 10, _10Cent, _10CentObject},
             {cent * 25, _25Cent, _25CentObject},
             {cent * 50, _50Cent, _50CentObject}}};
}

void CashUI::Init()
{
    // The amount is copied into the handler, since this table is gone once the loop ends.
    for (const Denomination& money : Denominations())
        money.button->OnClick.Subscribe(this, [this, amount = money.amount] { AddCash(amount); });
    backButton->OnClick.Subscribe(this, &CashUI::RemoveLastCash);
    cancelButton->OnClick.Subscribe(this, &CashUI::ClearCash);
    okButton->OnClick.Subscribe(this, &CashUI::ConfirmBuy);
}

void CashUI::AddCash(Decimal count)
{
    // Taps do nothing while the old pile is still flying off.
    if (Counter().isClearCashAnimationInProgress)
        return;
    _cashList.push_back(count);
    UpdateUI();
    const auto drawer = Denominations();
    if (const auto money = std::ranges::find(drawer, count, &Denomination::amount); money != drawer.end())
        Counter().AddCashObject(money->moneyObject);
}

void CashUI::RemoveLastCash()
{
    if (_cashList.empty())
        return;
    // List and pile both give up their last entry, so the amount taken off belongs to the piece
    // that leaves.
    _cashList.pop_back();
    Counter().ClearLastCashObject();
    UpdateUI();
}

void CashUI::ClearCash()
{
    _cashList.clear();
    Counter().ClearCashObjects(false);
    UpdateUI();
}

void CashUI::ConfirmBuy()
{
    const Decimal received = Counter().GetCurrentCurrentCashForProducts();
    // With a total of 12.50 and 42.50 received, 30 is due. If MaxExtraChange were 1, anything from
    // 30 to 31 would pass.
    const Decimal due = received - Counter().GetCurrentTotalPriceForProducts();
    if (ChangeGiven() < due)
        return Log::Info("Not enough cash");
    if (ChangeGiven() > due + _gameConfig->DataSO().MaxExtraChange)
        return Log::Info("To much change");

    // Extra change comes out of the sale: giving 30.50 where 30 was due credits 12.00, not 12.50.
    // The list is cleared only afterwards, because ChangeGiven sums it.
    Counter().AddCurrencyForProducts(received - ChangeGiven());
    Log::Info("Success");
    _cashList.clear();
    UpdateUI();
}

void CashUI::UpdateUI()
{
    _hudManager->BoxOfficeUI->SetGivingChangeCash(ChangeGiven());
}

Decimal CashUI::ChangeGiven() const
{
    // The Decimal start value keeps the whole sum in Decimal, and an empty list gives 0.
    return std::accumulate(_cashList.begin(), _cashList.end(), Decimal());
}

BoxOfficeMiniGame& CashUI::Counter() const
{
    // The counter puts itself there at the end of its own wait for the overlay, so it is looked up
    // at each use, not stored at construction.
    return *_hudManager->BoxOfficeMiniGame;
}

}
