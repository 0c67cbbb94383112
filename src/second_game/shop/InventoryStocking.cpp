/*
 * Moves single products between the order box in hand and the shelf slots in reach. Holding a
 * button repeats the move at a limited pace, each time pairing the first taken slot on one side
 * with the first free slot on the other. The books are changed at once, while the product's hop
 * runs on as a task that nobody waits for. Both directions keep a shelf level or a box to one kind
 * of product.
 */
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Mode.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/shop/TriggerScript.h"

namespace Quendal
{

namespace
{
constexpr float HopSeconds = 0.25f;

// Returns the first slot that passes the given test, or null. With slots taken, free, free, the
// test IsFree yields the second.
Ref<PlacablePoint> First(const std::vector<Ref<PlacablePoint>>& slots, bool (PlacablePoint::*is)() const)
{
    for (const Ref<PlacablePoint>& slot : slots)
        if (slot && std::invoke(is, slot))
            return slot;
    return nullptr;
}

void BeginHop(Node& product, Ref<Node> parent)
{
    product.SetParent(parent);
    // Set after the change of parent, since the scale is relative to it. This undoes the layer,
    // scale and rotation the product had in its old place.
    product.SetLayerOfTree(Layers::Default).SetLocalScale(1).SetRotation(NoRotation);
}

Task<> HopToShelf(SellableObject& product, Ref<Node> slot)
{
    BeginHop(*product.node, nullptr);
    co_await product.SlideTo(slot, HopSeconds);
}

Task<> HopIntoBox(SellableObject& product, Ref<Node> slot)
{
    // Shares the slot's parent, so that the product follows the box while the player walks.
    BeginHop(*product.node, slot->Parent());
    co_await product.SlideTo(slot, HopSeconds);
    // The box has created its own product for the slot by now, so the one that hopped has to go.
    product.node->Destroy();
}
}

void InventoryManager::ReadCarryingInput()
{
    const bool isMobile = Game().IsMobile();
    const bool stocks = isMobile ? Hero().isButtonInteractHeld : Input::IsHeld(Key::MouseLeft);
    const bool takesBack = isMobile ? Hero().isButtonGettingItemBackInteractHeld : Input::IsHeld(Key::MouseRight);
    // The turn is taken only while a button is held. At 0.15 seconds per turn, holding it for a
    // second moves about seven products.
    if (!(stocks || takesBack) || !TakeTurn(lastTimeLocating, 0.15))
        return;
    // Stocking wins when both buttons are held.
    if (stocks)
        Click_Button_Locate();
    else
        Click_Button_GetBackToOrderBox();
}

void InventoryManager::Stock()
{
    const Ref<PlacablePoint> from = First(CurrentOrderBox->arrayableArea->PlacablePoints, &PlacablePoint::IsTaken);
    const Ref<PlacablePoint> to = First(TriggerScript::Instance().placablePoints, &PlacablePoint::IsFree);
    // The null checks must stay in front, since the last test uses both slots.
    if (!from || !to || to->Floor->HoldsOtherThan(from->Product().Name))
        return;

    // Kept as a reference because the box's slot is cleared further down, while the product lives
    // on.
    SellableObject& product = from->Product();
    to->Floor->SetPriceDetails(product);
    HopToShelf(product, to->node);
    Sounds().Play_audioClip_Locate();
    // Saves the shelf slot's pose, so the entry is right although the product is still hopping.
    to->Area().AddItem(to->ID, product);
    to->Put(*product.node);
    CurrentEquipmentList.push_back(product.node);
    // Marks the box's slot as Emptied. Otherwise the box, which fills all slots when it starts,
    // would have this product again in the next run.
    from->Area().RemoveItem(from->ID);
    CurrentOrderBox->CheckTheSlots(0);
}

void InventoryManager::Click_Button_GetBackToOrderBox()
{
    if (Game().CurrentMode != Mode::HoldingForOrdering)
        return;
    OrderBox& box = *CurrentOrderBox;
    const Ref<PlacablePoint> to = First(box.arrayableArea->PlacablePoints, &PlacablePoint::IsFree);
    const Ref<PlacablePoint> from = First(TriggerScript::Instance().placablePoints, &PlacablePoint::IsTaken);
    // A box takes back only its own kind, told by the name of its prefab.
    if (!from || !to || !box.sellableObjectPrefab || from->Product().Name != box.sellableObjectPrefab->Name)
        return;

    HopIntoBox(from->Product(), to->node);
    Sounds().Play_audioClip_Locate();
    // Fills the first free slot of the box, which is the same one the hop is heading for, as
    // nothing has changed the slots since.
    box.AddItemBack();
    // Comes last, since it vacates the slot through which the product was reached.
    from->Area().RemoveItemFromSelftForPuttingOrderBox(*from);
}

}
