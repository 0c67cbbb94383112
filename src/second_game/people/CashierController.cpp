/*
 * Drives the cashier as a series of decisions: pick the nearest till if it is free, walk to its
 * standing point, turn to face it and start the scanning routine once a customer has unloaded. An
 * empty target means a till must be chosen, and the routine clears it after each sale so that the
 * choice is made again. While isworking is set, no salary is drawn and nothing is decided unless
 * the target has gone.
 */
#include "second_game/people/CashierController.h"

#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/CashRegister.h"

namespace Quendal
{

void CashierController::OnEnable()
{
    StaffMember::OnEnable();
    target = nullptr;
    isworking = false;
}

void CashierController::OnUpdate()
{
    ShowSpeed();
    if (isworking)
    {
        if (target)
            return;
        // The register went while it was being served.
        isworking = false;
        target = nullptr;
    }
    DrawSalary(Game().cashierDailySalary);
    if (IsTimeToDecide())
        Decide();
}

void CashierController::Decide()
{
    if (!target)
        return ChooseRegister();
    if (HasArrived())
    {
        agent->isStopped = true;
        node->SetRotation(LookRotation(Flat(currentCashRegister->node->Position() - node->Position())));
        if (currentCashRegister->isBusy)
            ScanAndGetPayment();
        return;
    }
    if (!IsPathBad())
        return WalkTo(target->Position());
    GiveUp();
    currentCashRegister = nullptr;
}

void CashierController::ChooseRegister()
{
    const Ref<CashRegister> till = CashRegister::NearestTo(*node);
    if (!till || till->isBusy)
        return;
    currentCashRegister = till;
    target = till->pointPlayerStand;
    WalkTo(target->Position());
}

Routine CashierController::ScanAndGetPayment()
{
    isworking = true;
    animator->SetTrigger("Work");
    // Till and list size are tested again after every wait, since the player may complete the sale
    // meanwhile and empty the list.
    for (size_t i = 0; currentCashRegister && i < currentCashRegister->productsofCustomer.size(); ++i)
    {
        currentCashRegister->Scan(*currentCashRegister->productsofCustomer[i]);
        co_await Seconds(0.6);
    }
    if (currentCashRegister)
        currentCashRegister->Click_Button_Process_ByCashier();
    co_await Seconds(1);

    target = nullptr;
    currentCashRegister = nullptr;
    isworking = false;
}

}
