/*
 * Numbers the slots of a shelf or an order box and keeps one saved state for each slot, under a
 * key made from the equipment's saved entry and the slot's number. Stocking saves the state
 * together with the product's own entry, while taking out saves Emptied and vacates the slot.
 * After the start, the slots saved as Emptied are cleared again, and only then is the box looked
 * up whose count later changes refresh.
 */
#include "second_game/shop/ArrayableArea.h"

#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SavedEntry.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

void ArrayableArea::OnCreate()
{
    // The ID equals the position in PlacablePoints, which is what at(slot) relies on. Reordering
    // that list would hand saved states to other slots.
    for (int id = 0; const Ref<PlacablePoint>& slot : PlacablePoints)
        slot->ID = id++;
}

Routine ArrayableArea::EmptyTheEmptied()
{
    // An order box fills all its slots in its own OnStart, so the clearing has to come after that.
    co_await Seconds(0.5);
    for (const Ref<PlacablePoint>& slot : PlacablePoints)
        if (WasEmptied(slot->ID))
        {
            if (slot->objectToGrab)
                slot->objectToGrab->Destroy();
            slot->Clear();
        }
    OrderBox = node->Get<Quendal::OrderBox>();
}

void ArrayableArea::AddItem(int slot, SellableObject& product)
{
    SaveSlot(slot, Stocked);
    product.putPoint = PlacablePoints.at(slot);
    product.isAvailable = true;

    const SavedEntry entry = SavedEntry::Add(product.Name);
    // Saves the slot's pose, not the product's, which may still be on its way there.
    entry.WritePose(*product.putPoint->node);
    product.sellableObjectIndex = entry.index;
    Preferences::Save();
}

void ArrayableArea::RemoveItem(int slot)
{
    SaveSlot(slot, Emptied);
    Vacate(*PlacablePoints.at(slot));
}

void ArrayableArea::RemoveItemFromSelftForPuttingOrderBox(PlacablePoint& slot)
{
    // The product is reached through the slot, so this must come before the slot is cleared.
    slot.Product().Unregister();
    Vacate(slot);
}

void ArrayableArea::Vacate(PlacablePoint& slot)
{
    slot.Clear();
    if (OrderBox)
        OrderBox->ShowCount();
}

void ArrayableArea::DestroyAllProducts()
{
    for (const Ref<PlacablePoint>& slot : PlacablePoints)
        if (slot->objectToGrab)
            slot->Product().CollapseAndDestroy();
}

int ArrayableArea::TakenCount() const
{
    return int(std::ranges::count_if(PlacablePoints, &PlacablePoint::IsTaken));
}

bool ArrayableArea::WasEmptied(int slot) const
{
    // Only -1 counts as emptied: a slot saved as PutBack (0) or Stocked (1) keeps its content.
    return Preferences::GetInt(SlotKey(slot)) == Emptied;
}

void ArrayableArea::SaveSlot(int slot, SlotState state) const
{
    SaveInt(SlotKey(slot), state);
}

std::string ArrayableArea::SlotKey(int slot) const
{
    return node->Require<PhysicalEquipmentDetails>().Entry().SlotKey(slot);
}

}
