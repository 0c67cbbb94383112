/*
 * Works out what stands between the player and a sale, from starting the day to leaving the
 * register. The goals build on one another: GoToRegister and Serve ask BringCustomers for an
 * obstacle, which falls back on Restock or OpenStore, and OpenStore on StartNewDay. An empty
 * Obstacle means that the way is clear. Where the advice for one goal serves another, it goes
 * through AsDetour.
 */
#include "characters/customers/NPCClientsController.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "characters/framework/NPCStateMachine.h"
#include "characters/states/GoAwayAndDestroySelfState.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/checkout/CashUI.h"
#include "floor/checkout/PaymentObject.h"
#include "floor/products/StoreProductObject.h"
#include "floor/racks/RacksModule.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/tutorial/guide/Adviser.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

namespace UI::Tutorial
{

using Stage = BoxOfficeMiniGame::Stage;

Advice Adviser::StartNewDay() const
{
    // Comes before the queue and the end-day button, since with the results up it is their button
    // that leads on.
    if (Service<UIManager>().IsIn("UIEndDayResultState"))
        return Advice::Press(Scenes::FindNode("DayEnd/Next"), "NewDay");
    // The day cannot be ended while somebody waits to pay.
    if (_counter->NpcOrderQueue->HaveNpcInQueue())
        return AsDetour(AtRegister());
    return OnFloor(Advice::Press(_clock->endDayButton->node, "EndDay"));
}

Advice Adviser::OpenStore() const
{
    // An open store has met the goal. This is asked before DayFinished, so a store still open
    // after the day is finished gives Moot and not a detour to a new day.
    if (Service<OpenCloseModule>().IsOpen.Value())
        return Advice::Moot();
    if (Service<DaysAndTimeModule>().DayFinished.Value())
        return StartNewDay();
    return OnFloor(Advice::Proceed("OpenStore", AnchorOf(TutorialPointType::OpenClose)));
}

// Empty when a sale can come about without help. A customer who already carries goods is enough
// even with bare shelves; without one, bare shelves lead to Restock, and only stocked shelves make
// it worth opening the store.
Adviser::Obstacle Adviser::BringCustomers() const
{
    const auto anyCustomer = [this](auto matches) { return std::ranges::any_of(_customers->Clients(), matches); };
    // Switched-off nodes are searched too, so goods that a customer carries out of sight count.
    const auto hasGoods = [](const Ref<NPCStateMachine>& client) {
        return bool(client->node->GetInTree<StoreProductObject>(Search::All));
    };
    // The cast gives null for every other state, so whoever is not on the way out counts as
    // staying.
    const auto isStaying = [](const Ref<NPCStateMachine>& client) {
        return !std::dynamic_pointer_cast<GoAwayAndDestroySelfState>(client->GetState());
    };

    if (_counter->NpcOrderQueue->HaveNpcInQueue() || anyCustomer(hasGoods))
        return std::nullopt;
    if (!Service<RacksModule>().HaveProductInRacksStashes())
        return Restock();
    // Customers still inside may buy after the store has closed, so it need not be opened again
    // for them.
    if (Service<OpenCloseModule>().IsOpen.Value() || anyCustomer(isStaying))
        return std::nullopt;
    return AsDetour(OpenStore());
}

Advice Adviser::GoToRegister() const
{
    if (_sales > 0 || IsAtRegister())
        return Advice::Moot();
    // value_or evaluates AtRegister even when an obstacle wins, so AtRegister must have no side
    // effects and be callable in any state.
    return BringCustomers().value_or(AtRegister());
}

Advice Adviser::Serve() const
{
    return _sales > 0 ? Advice::Moot() : BringCustomers().value_or(AtRegister());
}

/// The next customer who comes up meanwhile is served with the hints of a sale, and Leave waits until after.
Advice Adviser::LeaveRegister() const
{
    if (!IsAtRegister())
        return Advice::Moot();
    if (_counter->SaleStage() != Stage::Empty)
        return AsDetour(AtRegister());
    // With _sales at 0 or 1 the tip is FirstSale, from 2 on LeaveRegister.
    return Advice::Proceed(_sales > 1 ? "LeaveRegister" : "FirstSale");
}

// Serves both as a goal's own advice and, through AsDetour, as the way to another goal. Away from
// the register it points at the counter; there it follows the stage of the sale.
Advice Adviser::AtRegister() const
{
    if (!IsAtRegister())
        return OnFloor(Advice::Proceed("Register", _counter->node));

    switch (_counter->SaleStage())
    {
    case Stage::Empty:
        break;
    case Stage::Scanning:
        // The list can be empty while scanning; the tip then has no product to point at.
        return Advice::Proceed(
            "Scan", _counter->CurrentActiveProducts.empty() ? nullptr : _counter->CurrentActiveProducts.front()->node);
    case Stage::PaymentOffered:
        return Advice::Proceed("TakePayment", _counter->NpcOrderQueue->FirstNpcInOrder().Payment().node);
    case Stage::PaymentTaken:
        // The cash panel runs only for one of the two ways to pay, and so tells them apart.
        return Advice::Proceed(Service<HudManager>().BoxOfficeUI->cashInputPanel->IsRunning() ? "Cash" : "Card");
    }
    // Reached from Stage::Empty, and from any stage that has no case above.
    return Advice::Proceed("WaitForCustomer");
}

}
