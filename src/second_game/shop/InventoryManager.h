#pragma once

#include "engine/Engine.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

class EquipmentScript;
class ObjectPlacing;
class OrderBox;

enum class InventoryMode
{
    SellerShopIsOpen,
    PlayerInventoryIsOpen
};

/// The player's storage and everything placed from it. Each group of operations has a source file of its own.
class InventoryManager final : public Behaviour, public Singleton<InventoryManager>
{
public:
    // Storage and the supplier's list
    void LoadAllObjects();
    void LoadMyInventory();
    void Buy(EquipmentScript& entry);
    void Use(EquipmentScript& entry);
    /// Puts one copy back into storage.
    void Recover(std::string_view name);
    void CheckCurrentEquipmentList() { RemoveEmpty(CurrentEquipmentList); }
    void Unlist(Node& placed) { std::erase(CurrentEquipmentList, Ref(placed)); }
    /// Null when there is none of that name.
    ProductDefinition* FindProduct(std::string_view name);

    /// The placed objects that carry a T.
    template <class T>
    std::vector<Ref<T>> Placed()
    {
        CheckCurrentEquipmentList();
        std::vector<Ref<T>> found;
        for (const Ref<Node>& placed : CurrentEquipmentList)
            if (const Ref<T> match = placed->Get<T>())
                found.push_back(match);
        return found;
    }

    // Placing
    /// Places the hologram or, with an order box in hand, puts one product on a shelf.
    void Click_Button_Locate();
    void Click_Button_Rotate() { Turn(10); }
    void CancelLocating();

    // Stocking
    void Click_Button_GetBackToOrderBox();

    // Saving and loading
    void SavetoSystem(Node& copy, const EquipmentScript& entry);
    void RemovefromSystem(int index, const std::string& name);
    void LoadBuiltObjects();
    void LoadSellableObjects();
    /// Links the loaded products to the slots that they stand on, a second after the load.
    Routine ArrangeEverything();

    std::vector<EquipmentDefinition> Equipments;
    std::vector<Ref<EquipmentScript>> Inventories;
    std::vector<ProductDefinition> SellableObjects;
    Ref<OrderBox> CurrentOrderBox;
    Template EquipmentUIPrefab;
    Ref<Node> Container_Decoration;
    Ref<Node> Container_Poster;
    Ref<Node> Container_Sellables;
    /// What a hologram can be aimed at.
    LayerMask layermask;
    /// The hologram.
    Ref<Node> CreatedObject;
    Ref<Node> Panel_LocatingInfo;
    Ref<EquipmentScript> currentEquipment;
    Ref<Node> shop;
    /// Everything placed: equipment, order boxes and the products on the shelves.
    std::vector<Ref<Node>> CurrentEquipmentList;
    InventoryMode inventoryMode = InventoryMode::SellerShopIsOpen;
    Ref<ObjectPlacing> currentPlacingScript;
    /// Pixels below the crosshair.
    float HologramOffset = 10;
    double lastTimeLocating = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Deliver(EquipmentScript& entry);
    /// Books a copy out of storage and into the saved world.
    void TakeOut(EquipmentScript& entry, Node& copy);

    void BeginLocating(EquipmentScript& entry);
    void Aim();
    void Turn(float degrees);
    void Place();

    void ReadCarryingInput();
    void Stock();
};

inline InventoryManager& Inventory()
{
    return InventoryManager::Instance();
}

}
