/*
 * Adds to a dressed model the components that make it a shelf, a register, a decoration, a poster
 * or an order box. Catalogue calls these builders from its recipes. Parts are found by node name,
 * so a model and its builder have to agree on the names. The pieces of furniture all end in
 * MakePlaceable, while an order box becomes a loose item to carry.
 */
#include "second_game/scenes/EquipmentTemplates.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/AddModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/GameLayers.h"
#include "second_game/game/Tags.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/RegisterKeys.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/player/items/WorldButton.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/ObjectPlacing.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/PlacablePoint.h"

namespace Quendal
{

namespace
{
// Makes a node into something the player can position in the shop. Neither Equipment nor
// CashRegister has a case in ItemScript::Act, so acting on such an item directly does nothing.
ObjectPlacing& MakePlaceable(Node& node, ItemType type = ItemType::Equipment)
{
    MakeItem(node, type, node.name, InteractionType::None);
    node.SetLayer(GameLayers::Hologram);
    // As triggers, the colliders report overlaps without pushing anything. The loop reaches only
    // colliders that are on the node by now.
    for (const Ref<Collider>& collider : node.GetAll<Collider>())
        collider->SetTrigger(true);
    Sense(node, {Layers::Default, GameLayers::Buildings, GameLayers::People, GameLayers::ShopVolume});

    ObjectPlacing& placing = node.Add<ObjectPlacing>();
    // Kinematic, so that gravity and collisions do not move the piece.
    placing.Rigidbody_Placing = node.Add<RigidBody>().SetKinematic(true);
    return placing;
}

// Sets up one level of a shelf. The slots of all levels go into the one list of the area, so two
// levels of six slots make twelve points, while each level has a floor and a price tag of its own.
void BuildLevel(Node& level, ArrayableArea& area)
{
    FloorScript& floor = level.Add<FloorScript>();
    for (const Ref<Node>& slot : Numbered(level, "Slot"))
    {
        slot->SetLayer(GameLayers::Slots).tag = Tags::Point;
        area.PlacablePoints.push_back(slot->Add<PlacablePoint>());
    }

    Node& tag = level.Require("PriceTag").SetActive(false);
    tag.Require<Collider>().SetTrigger(true);
    // The tag needs both this item and the WorldButton below: ItemScript::Act answers a PriceTag
    // by raising OnClick on the same node, and that reaches the floor.
    MakeItem(tag, ItemType::PriceTag, "Price Tag", InteractionType::Interact);
    tag.Add<WorldButton>().OnClick.Subscribe(&floor, &FloorScript::Show_Panel_Price);
    floor.Panel_Price = {tag};
    floor.Text_Price = {Inscribe(tag.Require("Price"))};
}

void BuildKeypad(Node& keyboard, CashRegister& till)
{
    // Takes a lambda or a member function of the till as the handler, and the till is the
    // subscriber in both cases.
    const auto key = [&](const std::string& name, auto handler) {
        Node& pressed = keyboard.Require(name);
        pressed.tag = Tags::Key;
        pressed.Add<KeyboardKey>();
        pressed.Add<WorldButton>().OnClick.Subscribe(&till, handler);
    };
    // The digit is captured by value, so each key keeps its own: "Key7" calls
    // Click_Button_Keyboard(7) long after the loop has ended.
    for (int digit = 0; digit <= 9; ++digit)
        key("Key" + std::to_string(digit), [&till, digit] { till.Click_Button_Keyboard(digit); });
    key("KeyRemove", &CashRegister::Click_Button_Remove);
    key("KeyProcess", &CashRegister::Click_Button_Process);
}

void BuildBanknote(Node& paper, CashRegister& till)
{
    paper.tag = Tags::Banknote;
    BanknoteScript& note = paper.Add<BanknoteScript>();
    // The amount comes from the model's extra data. That list must not be empty, and the
    // conversion to int drops a fraction.
    note.Amount = int(Extra(paper, "amount").front());
    note.ParentCashRegister = till;
    note.Text_Amount1 = Inscribe(paper.Require("Amount1"));
    note.Text_Amount2 = Inscribe(paper.Require("Amount2"));
    note.Text_Currency = Inscribe(paper.Require("Currency"));
}
}

void BuildShelf(Node& shelf)
{
    ArrayableArea& area = shelf.Add<ArrayableArea>();
    for (const Ref<Node>& level : Numbered(shelf, "Level"))
        BuildLevel(*level, area);
    MakePlaceable(shelf);
}

void BuildRegister(Node& counter)
{
    CashRegister& till = counter.Add<CashRegister>();
    // The models carry these places as empty anchors or parts, and the till keeps references to
    // them instead of coordinates.
    till.pointsToPutProducts = Numbered(counter, "Product");
    till.pointAfterScanning = counter.Require("AfterScanning");
    till.pointPlayerStand = counter.Require("PlayerStand");
    till.pointCustomersCome = counter.Require("CustomersCome");

    // Fills two nodes for each line: "Total" leads to "TotalCaption" for the fixed caption and to
    // "Total" for the figure. The figure starts empty and is returned, so that the till can write
    // to it.
    const auto line = [&](const std::string& anchor, std::string caption, Color color) {
        Inscribe(counter.Require(anchor + "Caption"), std::move(caption), Palette::Steel);
        return Inscribe(counter.Require(anchor), "", color);
    };
    till.Text_Total = line("Total", "Total", Palette::White);
    till.Text_CustomerPaid = line("CustomerPaid", "Paid", Palette::Mint);
    till.Text_Change = line("Change", "Change", Palette::Lemon);

    // These four parts start out hidden. The keypad is still wired below, through the reference
    // kept in the till.
    till.Bag = counter.Require("Bag").SetActive(false);
    till.Sprite_Wrong = counter.Require("Wrong").SetActive(false);
    till.Sprite_ShoppingDone = counter.Require("Done").SetActive(false);
    till.Keyboard = counter.Require("Keyboard").SetActive(false);
    till.Numbers = counter.Require("Numbers");
    till.BankNotes = counter.Require("BankNotes");
    BuildKeypad(*till.Keyboard, till);
    // Each child of BankNotes is treated as a note, so nothing else may be placed under that node
    // in the model.
    for (const Ref<Node>& paper : till.BankNotes->Children())
        BuildBanknote(*paper, till);
    MakePlaceable(counter, ItemType::CashRegister);
}

void BuildDecoration(Node& decoration)
{
    MakePlaceable(decoration);
}

void BuildPoster(Node& poster)
{
    poster.Add<Poster>();
    // The poster's picture is a separate child, so its renderer is handed to the placing component
    // by reference.
    MakePlaceable(poster).spriteRenderer = poster.Require("Picture").Require<MeshRenderer>();
}

void BuildOrderBox(Node& node, const ProductDefinition& product)
{
    MakeItem(node, ItemType::OrderBox, node.name, InteractionType::Carry);
    // Not made kinematic, unlike the furniture, so the box can fall, be thrown and be taken by the
    // bin.
    node.Add<RigidBody>().angularDrag = 4;

    OrderBox& box = node.Add<OrderBox>();
    box.sellableObjectPrefab = product;
    // The clip player is expected on the dressed model; it is looked up here, not added.
    box.animation = node.Require<ClipPlayer>();
    box.arrayableArea = node.Add<ArrayableArea>();
    for (const Ref<Node>& slot : Numbered(node, "Slot"))
        box.arrayableArea->PlacablePoints.push_back(slot->Add<PlacablePoint>());
    // The type is spelled out as std::string because adding two character pointers would not
    // compile. Both lists are filled in the same order, so index 0 is the front picture and the
    // front count.
    for (const std::string side : {"Front", "Back"})
    {
        Node& picture = node.Require("Picture" + side);
        box.spriteProduct.push_back(kit::Picture(kit::WorldPanel(picture, AnchorSize(picture))).Stretch().image);
        box.textCount.push_back(Inscribe(node.Require("Count" + side)));
    }
}

}
