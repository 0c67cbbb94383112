/*
 * Checks on each call that the game's state makes sense: the controls, the places of things and
 * the customers. Rules that must hold at once go straight to the test, while those that may be
 * broken for a moment go through ExpectWithin, which adds up the time for each message. It adds
 * one frame's time per call, so Inspect has to run once a frame for the limits to be right.
 */
#include "playtest/quendal/Inspector.h"

#include "engine/input/Input.h"
#include "playtest/harness/Playtest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/CarriedBox.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/ui/GameCanvas.h"

namespace playtest::quendal
{

void Inspector::Inspect()
{
    InspectControls();
    InspectPlaces();
    InspectCustomers();
}

void Inspector::InspectControls()
{
    const GameCanvas& hud = Hud();
    int open = 0;
    for (const Ref<Node>& panel :
         {hud.Panel_Pause, hud.Panel_Settings, hud.Panel_Inventory, hud.Panel_Product_Price, hud.Panel_ShopName,
          hud.MapPanel, MechanicSelectionManager::Instance().Panel_MechanicSelection})
        open += panel->IsActive();
    _test.Expect(open <= 1, "one panel at a time");
    _test.Expect(!open || (Hero().IsFrozen() && Input::Cursor() != CursorMode::Locked), "a panel to have the cursor");
    _test.Expect(open || Time::Delta() > 0 || Time::Scale() > 0, "time to pass without a panel");
    ExpectWithin(5, open || !Hero().IsFrozen(), "to be let go without a panel");
    ExpectWithin(
        0.1, !Input::Touches().empty() || !(Hero().isButtonInteractHeld || Hero().isButtonGettingItemBackInteractHeld),
        "no button held without a finger");

    // Fails both ways round: for placing without a hologram, and for a hologram left over in
    // another mode.
    _test.Expect((Game().CurrentMode == Mode::InInventoryLocating) == bool(Inventory().CreatedObject),
                 "a hologram while placing, and only then");
    const Ref<ItemScript> item = Hero().InteractableObject;
    const Ref<CarriedBox> box = item ? item->node->Get<CarriedBox>() : nullptr;
    // The box has to be the hero's current object and know that it is held; if either is missing,
    // the hero must not count as holding one.
    _test.Expect(Hero().isHoldingBox == (box && box->isHolding), "a box in hand that can be put down");
}

void Inspector::InspectPlaces()
{
    const auto expectInTown = [this](const Node& thing) {
        const Vec3 at = thing.Position();
        _test.Expect(at.y > -0.5f && std::abs(at.x) < 24 && at.z > -16.5f && at.z < 12,
                     "{0} in town, not at {1:.1f}, {2:.1f}, {3:.1f}", thing.name, at.x, at.y, at.z);
    };
    expectInTown(*Hero().node);
    for (const Ref<OrderBox>& box : Inventory().Placed<OrderBox>())
        if (!box->isHolding)
            expectInTown(*box->node);
}

void Inspector::InspectCustomers()
{
    const auto& customers = NPCManager::Instance().Civilians;
    for (const Ref<CivilianController>& customer : customers)
    {
        const bool isInside =
            customer->IsRunning() && std::ranges::any_of(customers, [&](const auto& other) {
                return other != customer && other->IsRunning() && other->node->DistanceTo(*customer->node) < 0.35f;
            });
        ExpectWithin(2, !isInside, customer->Name + " not to stand inside somebody");
    }
    const bool isAbandoned = std::ranges::any_of(Inventory().Placed<CashRegister>(), [](const auto& till) {
        // HasSale is asked first, so the customer is looked at only when there is a sale.
        return till->isBusy && !(till->HasSale() && till->CurrentCivilian->currentStatus == Status::isInQueue);
    });
    ExpectWithin(2, !isAbandoned, "a customer at every busy register");
}

// The message is also the key of the timer, so it must stay the same from frame to frame and
// differ between rules. With a limit of 2 and frames of 0.5, four unmet frames pass and the fifth
// fails; a single good frame starts again from 0.
void Inspector::ExpectWithin(double seconds, bool holds, const std::string& what)
{
    double& unmet = _unmet[what];
    unmet = holds ? 0 : unmet + Time::Delta();
    _test.Expect(unmet <= seconds, "{0}", what);
}

}
