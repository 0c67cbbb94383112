#include "playtest/quendal/Shopkeeper.h"

#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "playtest/harness/Playtest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/CashierController.h"
#include "second_game/people/CleanerController.h"
#include "second_game/people/Walker.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/CarriedBox.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/shop/EquipmentScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/ObjectPlacing.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PanelInventoryTabsSelector.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/shop/SellerScript.h"
#include "second_game/ui/MainMenuCanvas.h"

namespace playtest::quendal
{

namespace
{
/// What two people need between them to stand side by side.
constexpr float ElbowRoom = 0.75f;

/// How far the nearest townsperson or member of staff stands from the point, up to ElbowRoom.
float RoomAt(Vec3 point)
{
    float room = ElbowRoom;
    for (const Ref<Walker>& person : Scenes::FindAll<Walker>())
        room = std::min(room, glm::length(Flat(person->node->Position() - point)));
    return room;
}
}

Node& Shopkeeper::Find(std::string_view name) const
{
    const Ref<Node> found = Scenes::Active().Root().Require("Props").Find(name);
    test.Expect(bool(found), "{0} in town", name);
    return *found;
}

void Shopkeeper::EnterTown(bool continues)
{
    const Ref<MainMenuCanvas> menu = Scenes::FindFirst<MainMenuCanvas>();
    if (continues)
        Press(menu->ButtonContinue->Require<Widget>());
    else
        Press("NewGame");
    test.Wait(1.6);
    if (!continues)
        test.Shot("loading");
    test.Until("the start button", [&] { return menu->ButtonStart->IsActive(); });
    Press(menu->ButtonStart->Require<Widget>());
    test.Wait(2);
}

void Shopkeeper::OpenDoor(std::string_view name)
{
    Node& door = Find(name);
    // A press within half a second of the cleaner's sweep counts for nothing, and is made again.
    for (int tries = 0; tries < 3 && !door.Require<DoorScript>().isOpened; ++tries)
        Use(door);
    test.Expect(door.Require<DoorScript>().isOpened, "{0} to open", name);
}

void Shopkeeper::TalkToSupplier()
{
    Use(*Scenes::FindFirst<SellerScript>()->node);
}

void Shopkeeper::Choose(std::string_view equipment)
{
    const auto& entries = Inventory().Inventories;
    const Ref<EquipmentScript> entry =
        *std::ranges::find_if(entries, [&](const auto& listed) { return listed->EquipmentDetail.Name == equipment; });
    Press(*PanelInventoryTabsSelector::Instance().Tabs.at(size_t(entry->EquipmentDetail.equipmentType))->widget);
    Press(*entry->button->widget);
}

void Shopkeeper::HoldUp(std::string_view equipment, Vec3 spot, Vec3 from)
{
    WalkTo(from);
    OpenTools();
    const auto isGreen = [] { return Inventory().currentPlacingScript->CanLocate; };
    const auto aim = [&] {
        Press("Build");
        Choose(equipment);
        LookAt(spot);
        test.Wait(0.3);
    };
    aim();
    if (test.TryUntil(isGreen, 10))
        return;
    // Staff with nothing to do stand still, and may stand just where it goes: they are sent home, which the tools
    // panel does with the hologram put away.
    const auto& inTheWay = Inventory().currentPlacingScript->list;
    const auto staff = std::ranges::find_if(inTheWay, [](const Ref<Node>& thing) {
        return thing && (thing->Get<CleanerController>() || thing->Get<CashierController>());
    });
    if (staff == inTheWay.end())
        return test.Until("a green hologram", isGreen, 20);
    const bool isCleaner = bool((*staff)->Get<CleanerController>());
    test.Say(isCleaner ? "Sends the cleaner home" : "Sends the cashier home");
    OpenTools();
    Press(isCleaner ? "DismissCleaner" : "DismissCashier");
    aim();
    test.Until("a green hologram", isGreen, 20);
}

Node& Shopkeeper::Place()
{
    const Ref<Node> hologram = Inventory().CreatedObject;
    PlaceHologram();
    test.Expect(!Inventory().CreatedObject, "{0} to be placed", hologram->name);
    // The hammer goes back by itself a moment later, and would take a tool chosen meanwhile with it.
    test.Until("the hammer put away", [] { return Tools().Current_HandType == Hand_Type::Free; }, 3);
    return *hologram;
}

void Shopkeeper::FetchBox(std::string_view name)
{
    OpenTools();
    Press("Order Boxes");
    Choose(name);
    Press("Close");
    const Ref<OrderBox> box = Inventory().Placed<OrderBox>().back();
    test.Wait(1.5);
    Use(*box->node);
    test.Expect(box->isHolding, "the box in hand");
}

void Shopkeeper::FaceLevel(Node& level)
{
    // Nobody can be pushed aside, and idle staff may stand in front of the shelf for good: then it steps to one end.
    const Vec3 front = level.Position() + level.Forward() * 1.0f, aside = level.Right() * 0.7f;
    const std::array spots{front, front - aside, front + aside};
    WalkTo(*std::ranges::max_element(spots, {}, RoomAt));
    LookAt(level.ToWorld({0, 0.1f, -0.15f}));
}

void Shopkeeper::ThrowIntoBin()
{
    const Node& bin = Find("Bin");
    const Ref<Node> box = Hero().InteractableObject->node;
    WalkTo(bin.ToWorld({0, 0, 3.2f}));
    WalkTo(bin.ToWorld({0, 0, 2.2f}));
    LookAt(bin.Position() + Axis::Up * 1.5f);
    Interact();
    test.Until("the box to vanish in the bin", [&] { return !box; }, 4);
}

void Shopkeeper::StandBehind(CashRegister& till)
{
    // The cashier, idle while a sale it did not choose is on the counter, may stand on the place; nobody pushes it.
    const Vec3 place = till.pointPlayerStand->Position();
    const bool isTaken =
        Game().Cashier->IsActive() && glm::distance(Flat(Game().Cashier->Position()), Flat(place)) < 0.6f;
    WalkTo(place, isTaken ? 0.9f : 0.25f);
    LookAt(till.node->ToWorld({0.2f, 1.15f, 0}));
}

void Shopkeeper::ScanEverything(CashRegister& till)
{
    // One product may hide another, so it can take more than one round.
    for (int round = 0; round < 4 && !till.IsAllScanned(); ++round)
        for (const Ref<SellableObject>& product : std::vector(till.productsofCustomer))
            if (product->IsEnabled())
                Poke(*product->node);
    // A box thrown onto the counter may lie over one: it is picked up, to be thrown away by the next errand.
    if (const Ref<Node> box = BoxOver(till))
        Use(*box);
    test.Expect(till.IsAllScanned(), "every product to be scanned");
    // Then to the keys and notes, whose layout is made for looking at them from behind the counter.
    LookAt(till.Keyboard->Position());
}

Ref<Node> Shopkeeper::BoxOver(const CashRegister& till)
{
    const Vec3 eye = Camera::Main()->node->Position();
    for (const Ref<SellableObject>& product : till.productsofCustomer)
    {
        if (!product->IsEnabled())
            continue;
        const auto hit = Physics::Raycast({eye, Normalized(MiddleOf(*product->node) - eye)}, Physics::Unlimited,
                                          Hero().LayersToCheck);
        if (hit && hit->node->Get<CarriedBox>())
            return hit->node;
    }
    return nullptr;
}

void Shopkeeper::ClearChange(CashRegister& till)
{
    while (till.Text_Change->Text().size() > 1 && till.Text_Change->Text() != "$0")
        Poke(till.node->Require("KeyRemove"));
}

void Shopkeeper::TypeChange(CashRegister& till, int amount)
{
    ClearChange(till);
    for (const char digit : std::to_string(amount))
        Poke(till.node->Require(std::string("Key") + digit));
    Poke(till.node->Require("KeyProcess"));
}

void Shopkeeper::CountOutChange(CashRegister& till, int amount)
{
    // A tap may not count, and the display may not start from nothing: go by what it shows.
    ClearChange(till);
    const auto counted = [&] {
        return Strings::Parse<int>(Strings::Replace(till.Text_Change->Text(), Game().CurrencySymbol, "")).value_or(0);
    };
    constexpr std::array notes{50, 20, 10, 5, 1};
    for (int taps = 0; taps < 30 && counted() < amount; ++taps)
    {
        const int note = *std::ranges::find_if(notes, [left = amount - counted()](int note) { return note <= left; });
        Poke(till.node->Require("Banknote" + std::to_string(note)));
    }
    Poke(till.node->Require("KeyProcess"));
}

bool Shopkeeper::Catch(CivilianController& thief)
{
    const auto isRunning = [&] { return thief.currentStatus == Status::IsEscaping; };
    const auto isOver = [&] {
        const Vec3 chest = MiddleOf(*thief.node);
        const bool isNear = thief.node->DistanceTo(*Hero().node) < 1.5f;
        if (isNear)
        {
            Stand();
            TurnTowards(chest);
        }
        else
            HeadFor(chest, isRunning());
        if (!isRunning())
            return thief.currentStatus != Status::isShopping;
        return isNear && Hero().InteractableObject == thief.node->Get<ItemScript>();
    };
    test.Until("the thief to make a move", isOver, 120);

    const int before = Game().playerValues.Money;
    if (isRunning())
        Interact(Playtest::FrameSeconds);
    Rest();
    return Game().playerValues.Money > before;
}

void Shopkeeper::Sleep()
{
    OpenDoor("HomeDoor");
    // Item interactions, the cleaner's work among them, share a half-second debounce: a press may go unheard.
    for (int tries = 0; tries < 3 && !Hero().IsFrozen(); ++tries)
        Use(Find("Bed"));
    test.Expect(Hero().IsFrozen(), "to fall asleep");
    test.Until("the morning", [] { return !Hero().IsFrozen(); });
}

}
