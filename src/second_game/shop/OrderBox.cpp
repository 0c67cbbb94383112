/*
 * Runs an order box from its arrival to its removal. At the start it fills its slots with copies
 * of its product, and ArrayableArea then clears those emptied in an earlier run. Interact picks
 * the box up or throws it, and ShowCarried passes the new state on to the inventory, the game's
 * mode and the screen. A thrown box saves its new place after a delay, which DestroyTheOrderBox
 * has to stop before it deletes the entry.
 */
#include "second_game/shop/OrderBox.h"

#include "engine/storage/Preferences.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Mode.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/TriggerScript.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void OrderBox::OnStart()
{
    if (!sellableObjectPrefab)
        return;
    // The slots emptied before the last run ended are emptied again by the area half a second later.
    for (const Ref<PlacablePoint>& slot : arrayableArea->PlacablePoints)
        Fill(*slot);
    // Counts again after a second, when the area has done its clearing. A box of 6 with 2 emptied
    // slots shows 6 at first and 4 after that.
    CheckTheSlots(1);
    for (const Ref<Image>& picture : spriteProduct)
        picture->texture = sellableObjectPrefab->sprite;
    ShowCount();
}

void OrderBox::Fill(PlacablePoint& slot)
{
    SellableObject& product =
        SellableObject::Create(*sellableObjectPrefab, {.parent = node, .position = slot.node->Position()});
    // Uses the box's current layer, since a product may also be added back while the box is
    // carried.
    product.node->SetLayerOfTree(node->GetLayer()).SetLocalRotation(NoRotation);
    // Keeps ArrangeEverything from linking it to a shelf slot. AddItem sets the flag once the
    // product is stocked.
    product.isAvailable = false;
    slot.Put(*product.node);
}

void OrderBox::Interact()
{
    // The player carries one box at a time, so a second one does not react.
    if (!isHolding && !Hero().isHoldingBox)
    {
        PickUp({0, -0.35f, 0.4f}, 0.4f);
        animation->PlayForwards("Open");
        ShowCarried();
    }
    else if (isHolding && TriggerScript::Instance().placablePoints.empty())
    {
        // Placing ends with the carrying: its hologram would stay behind, no longer following the aim.
        Inventory().CancelLocating();
        Throw();
        animation->Stop();
        (*animation)["Open"].show(0);
        // Reads isHolding, so it has to come after the box was picked up or thrown.
        ShowCarried();
        SavetoSystemNewLocation();
    }
}

void OrderBox::ShowCarried()
{
    Inventory().CurrentOrderBox = isHolding ? this : nullptr;
    Game().CurrentMode = isHolding ? Mode::HoldingForOrdering : Mode::Free;
    Hud().Button_GetProductBackToOrderBox->SetActive(isHolding && Game().IsMobile());
    Sounds().Play_Item_Grab();
}

void OrderBox::AddItemBack()
{
    const auto& slots = arrayableArea->PlacablePoints;
    // Must choose as the stocking code does, by the first free slot, so that the new product
    // appears where the returned one lands.
    const auto slot = std::ranges::find_if(slots, &PlacablePoint::IsFree);
    if (!sellableObjectPrefab || slot == slots.end())
        return;
    Fill(**slot);
    ShowCount();
    // Replaces the Emptied saved when the product was taken out. Otherwise the slot would be
    // cleared again in the next run.
    arrayableArea->SaveSlot((*slot)->ID, ArrayableArea::PutBack);
}

Routine OrderBox::CheckTheSlots(int seconds)
{
    co_await Seconds(seconds);
    ShowCount();
}

void OrderBox::ShowCount()
{
    for (const Ref<Label>& label : textCount)
        label->SetText(std::to_string(arrayableArea->TakenCount()));
}

Routine OrderBox::SavetoSystemNewLocation()
{
    // Gives the thrown box time to come to rest, so that its final place is saved and not a point
    // in its flight.
    co_await Seconds(2);
    // Writes to the entry the box already has, so moving it adds no second box to the saved world.
    node->Require<PhysicalEquipmentDetails>().Entry().WritePose(*node);
    Preferences::Save();
}

bool OrderBox::isEmpty() const
{
    return arrayableArea->TakenCount() == 0;
}

void OrderBox::DestroyTheOrderBox()
{
    // Saving its place after the throw would bring it back.
    StopRoutines();
    const auto& details = node->Require<PhysicalEquipmentDetails>();
    Inventory().RemovefromSystem(details.equipmentIndex, details.Name);
    // The node lives on for half a second, and during that time it must no longer be found among
    // the placed objects.
    Inventory().Unlist(*node);
    ShowCount();
    node->DestroyAfter(0.5f);
}

}
