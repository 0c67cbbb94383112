#include "second_game/people/CashierController.h"

#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/CashRegister.h"
#include "second_game/player/HeroPlayerScript.h"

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
        return;
    DrawSalary(Game().cashierDailySalary);
    if (IsTimeToDecide())
        Decide();
}

void CashierController::Decide()
{
    if (!target)
        return ChooseRegister();
    if (IsPathBad())
    {
        GiveUp();
        currentCashRegister = nullptr;
        return;
    }
    // A box that lands on its place moves it off, and then it has to walk back.
    agent->isStopped = HasArrived();
    if (!agent->isStopped)
        return;
    node->SetRotation(LookRotation(Flat(currentCashRegister->node->Position() - node->Position())));
    if (currentCashRegister->isBusy)
        ScanAndGetPayment();
}

void CashierController::ChooseRegister()
{
    // A sale that nobody attends to is taken over, or its customer would wait for ever.
    const Ref<CashRegister> till = CashRegister::NearestTo(*node);
    if (!till || (till->HasSale() && till->ProductIndex > 0 && Hero().currentCashRegister == till))
        return;
    currentCashRegister = till;
    target = till->pointPlayerStand;
    WalkTo(target->Position());
}

Routine CashierController::ScanAndGetPayment()
{
    isworking = true;
    animator->SetTrigger("Work");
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
