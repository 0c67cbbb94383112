/*
 * Runs the player's storage and the supplier's list. The entries are built once and then refreshed
 * when the mode changes; a purchase raises an entry's count, and using an entry either delivers an
 * order box or starts placing a hologram. Both ways end in TakeOut, which saves the copy, lowers
 * the count and lists the copy as placed. Each frame, the game's mode decides whether aiming or
 * carrying input is handled.
 */
#include "second_game/shop/InventoryManager.h"

#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Mode.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/EquipmentScript.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void InventoryManager::OnCreate()
{
    // Must come before the loading: the entries ask Inventory() for the mode while they are being
    // set up.
    BecomeInstance();
    LoadAllObjects();
}

void InventoryManager::OnUpdate()
{
    // A click on a panel would place the hologram behind it.
    if (Game().CurrentMode == Mode::InInventoryLocating && !Hero().IsFrozen())
        Aim();
    else if (Game().CurrentMode == Mode::HoldingForOrdering)
        ReadCarryingInput();
}

void InventoryManager::LoadAllObjects()
{
    // Set before the entries are created, since AssignDetails refreshes them according to this
    // mode.
    inventoryMode = InventoryMode::SellerShopIsOpen;
    Inventories.clear();
    // Indexed below by the value of equipmentType, so the order here must match that enum. A value
    // beyond 2 would make at() throw.
    const std::array containers{Container_Decoration, Container_Poster, Container_Sellables};
    for (const Ref<Node>& container : containers)
        container->DestroyChildren();

    for (const EquipmentDefinition& equipment : Equipments)
    {
        auto& entry =
            Instantiate<EquipmentScript>(EquipmentUIPrefab, {.parent = containers.at(size_t(equipment.equipmentType))});
        entry.AssignDetails(equipment);
        Inventories.push_back(entry);
    }
}

void InventoryManager::LoadMyInventory()
{
    inventoryMode = InventoryMode::PlayerInventoryIsOpen;
    for (const Ref<EquipmentScript>& entry : Inventories)
        entry->Refresh();
}

void InventoryManager::Buy(EquipmentScript& entry)
{
    Hud().Hide_Warning();
    // Price and experience must both suffice, but only the price is spent.
    if (!Game().CheckAffordable(entry.EquipmentDetail.Price, entry.EquipmentDetail.Experience))
        return;

    Game().Spend(entry.EquipmentDetail.Price);
    Recover(entry.EquipmentDetail.Name);
}

void InventoryManager::Recover(std::string_view name)
{
    // Matches by name and adds one to the first entry found; an unknown name changes nothing and
    // shows no message.
    const auto entry =
        std::ranges::find_if(Inventories, [name](const auto& listed) { return listed->EquipmentDetail.Name == name; });
    if (entry == Inventories.end())
        return;
    (*entry)->AddToInventory();
    Hud().Show_Warning_Not("Added to Inventory!", true);
}

void InventoryManager::Use(EquipmentScript& entry)
{
    if (entry.CurrentInStorage <= 0)
        return;
    // A sellable needs no aiming, since it arrives as a box at the delivery point. Other kinds go
    // through the hologram and leave storage only when placed.
    if (entry.EquipmentDetail.equipmentType == EquipmentType::Sellable)
        Deliver(entry);
    else
        BeginLocating(entry);
}

void InventoryManager::Deliver(EquipmentScript& entry)
{
    Tools().Switch_Hand(Hand_Type::Free);
    Sounds().Play_Item_Grab();
    // Starts the box 3 units above the point and shifts it sideways at random, so that boxes
    // ordered in a row seldom start in the same spot.
    const Vec3 offset{Random::Int(-2, 1), 3, Random::Int(-2, 1)};
    const auto& box = PhysicalEquipmentDetails::Create(entry.EquipmentDetail,
                                                       {.position = Game().incomingOrderBoxPoint->Position() + offset});
    TakeOut(entry, *box.node);
    // Refreshes the list, so that the count drops by one and an entry that reached zero
    // disappears.
    LoadMyInventory();
}

void InventoryManager::TakeOut(EquipmentScript& entry, Node& copy)
{
    Panel_LocatingInfo->SetActive(false);
    // Saves the pose the copy has at this moment, so callers must have it in place before they
    // call TakeOut.
    SavetoSystem(copy, entry);
    entry.DecreaseItFromInventory();
    CurrentEquipmentList.push_back(copy);
}

ProductDefinition* InventoryManager::FindProduct(std::string_view name)
{
    // The result points into SellableObjects and stays valid only as long as that vector is not
    // resized or replaced.
    const auto found = std::ranges::find(SellableObjects, name, &ProductDefinition::Name);
    return found == SellableObjects.end() ? nullptr : &*found;
}

}
