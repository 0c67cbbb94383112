#pragma once

#include "engine/Engine.h"
#include "second_game/shop/OrderBox.h"

namespace Quendal
{

class PlacablePoint;
class SellableObject;

/// All the slots of a shelf or an order box, and their saved states.
class ArrayableArea final : public Behaviour
{
public:
    /// As saved under a slot's key.
    enum SlotState
    {
        Emptied = -1,
        PutBack = 0,
        Stocked = 1
    };

    /// Saves a product as standing on that slot of a shelf.
    void AddItem(int slot, SellableObject& product);
    void RemoveItem(int slot);
    void RemoveItemFromSelftForPuttingOrderBox(PlacablePoint& slot);
    void DestroyAllProducts();

    int TakenCount() const;
    bool WasEmptied(int slot) const;
    void SaveSlot(int slot, SlotState state) const;

    std::vector<Ref<PlacablePoint>> PlacablePoints;
    /// None on a shelf; found half a second after the start.
    Ref<Quendal::OrderBox> OrderBox;

private:
    void OnCreate() override;
    void OnStart() override { EmptyTheEmptied(); }
    /// Takes out again what was taken out of its slots before the last run ended.
    Routine EmptyTheEmptied();
    void Vacate(PlacablePoint& slot);
    std::string SlotKey(int slot) const;
};

}
