/*
 * Writes placed objects to the saved entries and rebuilds them from there. Equipment and shelf
 * products are loaded by separate methods, each going through its definitions and creating one
 * object per entry of that name. Both add to CurrentEquipmentList, from which ArrangeEverything
 * later takes the products to link them to their slots, so it has to run after
 * LoadSellableObjects.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "second_game/shop/EquipmentScript.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/ObjectPlacing.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SavedEntry.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

namespace
{
/// A product stands on a slot when it is within 0.00001 of it.
constexpr float SquaredLinkDistance = 1e-10f;

// Compares squares and so needs no root: an offset of 0.00002 gives 4e-10, which is above 1e-10
// and does not link.
float Squared(Vec3 offset)
{
    return glm::dot(offset, offset);
}

Placement PlaceOf(const SavedEntry& entry, const Node& defaults, Ref<Node> parent)
{
    // The pose of the defaults node stands in for a value that the entry lacks.
    return {parent, entry.Read("_Pos", defaults.Position()), Euler(entry.Read("_Rot", defaults.Angles()))};
}
}

void InventoryManager::SavetoSystem(Node& copy, const EquipmentScript& entry)
{
    const SavedEntry saved = SavedEntry::Add(entry.EquipmentDetail.Name);
    saved.WritePose(copy);
    // The index ties the copy to its entry. An order box needs it later to save a new place or to
    // delete the entry.
    copy.Require<PhysicalEquipmentDetails>().equipmentIndex = saved.index;
    Preferences::Save();
}

void InventoryManager::RemovefromSystem(int index, const std::string& name)
{
    const SavedEntry entry{name, index};
    if (!entry.Exists())
        return;
    entry.Delete();
    Preferences::Save();
}

void InventoryManager::LoadBuiltObjects()
{
    for (const EquipmentDefinition& equipment : Equipments)
        for (const SavedEntry& entry : SavedEntry::AllOf(equipment.Name))
        {
            // Handing over the entry's index keeps the copy on the entry it came from, so two
            // copies of one name stay apart.
            Node& copy = *PhysicalEquipmentDetails::Create(equipment, PlaceOf(entry, *node, shop), entry.index).node;
            copy.SetLocalScale(entry.Read("_Scale", node->LocalScale()));
            // Loaded equipment is created as a hologram like any other, so it has to be made solid
            // here.
            if (const Ref<ObjectPlacing> placing = copy.Get<ObjectPlacing>())
                placing->Settle();
            CurrentEquipmentList.push_back(copy);
        }
}

void InventoryManager::LoadSellableObjects()
{
    for (const ProductDefinition& definition : SellableObjects)
        for (const SavedEntry& entry : SavedEntry::AllOf(definition.Name))
        {
            SellableObject& product = SellableObject::Create(definition, PlaceOf(entry, *node, nullptr));
            product.sellableObjectIndex = entry.index;
            CurrentEquipmentList.push_back(product.node);
        }
}

Routine InventoryManager::ArrangeEverything()
{
    // Longer than the half second after which ArrayableArea clears its emptied slots, so that
    // clearing does not hit a product linked here.
    co_await Seconds(1);
    const auto products = Placed<SellableObject>();
    for (const Ref<PlacablePoint>& slot : Scenes::FindAll<PlacablePoint>())
    {
        const auto found = std::ranges::find_if(products, [&](const Ref<SellableObject>& product) {
            // Products that already have a slot are passed over, such as one stocked by hand
            // during the wait. As putPoint is set below, a product is linked to one slot at most.
            return product->isAvailable && !product->putPoint &&
                   Squared(product->node->Position() - slot->node->Position()) < SquaredLinkDistance;
        });
        if (!slot->Floor || found == products.end())
            continue;
        SellableObject& product = **found;
        slot->Put(*product.node);
        product.putPoint = slot;
        // The tags are not saved, so they are written anew from the product found on the level.
        slot->Floor->SetPriceDetails(product);
    }
}

}
