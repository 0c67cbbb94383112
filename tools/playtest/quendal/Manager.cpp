/*
 * Plays the second game without a script: each call of DoWhatIsNeeded looks at the state, does the
 * most pressing thing and returns, so that the next call can look afresh. The helpers answer true
 * when they have acted, which ends the turn, so their order is their priority. RegainControl leads
 * from any open screen back to the free control that such a turn starts from, and also finishes
 * forms that a turn left open. Some choices are random, so that an action that gets nowhere isn't
 * repeated for good.
 */
#include "playtest/quendal/Manager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/controls/TextField.h"
#include "playtest/harness/Playtest.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/people/CashRegister.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/MainMenuCanvas.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/ShopScript.h"

#include <ranges>

namespace playtest::quendal
{

namespace
{
/// Where a piece of furniture belongs, and from where it is put there.
struct Plan
{
    std::string name;
    Vec3 spot, from;

    bool IsMetBy(const Node& placed) const
    {
        // A piece may be up to 0.6 off its spot and about 8 degrees off facing along z.
        // ClearTheFloor takes away what fails this, and Furnish puts it up anew.
        return placed.name == name && glm::distance(placed.Position(), spot) < 0.6f && placed.Forward().z > 0.99f;
    }

    Ref<Node> Find() const
    {
        for (const Ref<PhysicalEquipmentDetails>& placed : Inventory().Placed<PhysicalEquipmentDetails>())
            if (IsMetBy(*placed->node))
                return placed->node;
        return nullptr;
    }
};

const Plan Shelf{"Wooden Shelf", {-1.2f, 0, -14.2f}, {-1, 0, -11}};
const Plan Till{"Cash Register", {3, 0, -11.4f}, {0.3f, 0, -10.5f}};
const std::string Goods = "Milk Box";

// Counts what is in storage, saved under the item's name, and what stands in town. Placed goods
// don't count, since OwnsTheBasics asks for those through BoxesWithGoods, which leaves out empty
// boxes.
bool IsOwned(const std::string& name)
{
    return Preferences::GetInt(name) > 0 ||
           std::ranges::any_of(Inventory().Placed<PhysicalEquipmentDetails>(), [&](const auto& placed) {
               return placed->Name == name && placed->role != EquipmentRole::Goods;
           });
}

bool IsInShop(const Node& thing)
{
    return std::abs(thing.Position().x) < 6.2f && thing.Position().z < -6;
}

bool IsShelfStocked()
{
    const Ref<Node> shelf = Shelf.Find();
    return shelf && shelf->Require<ArrayableArea>().TakenCount() > 0;
}

std::vector<Ref<OrderBox>> BoxesWithGoods()
{
    auto boxes = Inventory().Placed<OrderBox>();
    std::erase_if(boxes, [](const Ref<OrderBox>& box) { return box->isEmpty(); });
    return boxes;
}

// Null means either that no shelf stands in its place or that no level is free; EmptyHands treats
// both alike.
Ref<FloorScript> EmptyLevel()
{
    if (const Ref<Node> shelf = Shelf.Find())
        for (const auto levels = shelf->GetAllInTree<FloorScript>();
             const Ref<FloorScript>& level : levels | std::views::reverse)
            if (!level->HoldsOtherThan(""))
                return level;
    return nullptr;
}
}

bool Manager::IsInTown()
{
    return bool(AdvancedGameManager::FindInstance());
}

bool Manager::OwnsTheBasics()
{
    return IsOwned(Shelf.name) && IsOwned(Till.name) &&
           (IsOwned(Goods) || IsShelfStocked() || !BoxesWithGoods().empty());
}

// Rest ends the Bot's own steering. The loop then releases any other key that is still down, and
// the steps at the end give the game frames in which to notice.
void Manager::LetGo()
{
    Rest();
    for (int key = 1; key < int(Key::Count); ++key)
        if (Input::IsHeld(Key(key)))
            hands.Release(Key(key));
    hands.LiftAll();
    test.Step(2);
}

void Manager::RegainControl()
{
    LetGo();
    // Being in town is asked first, so the hero and the inventory are looked at only there. Eight
    // screens may be left, and the check fails when a ninth try would be needed.
    for (int tries = 0; !IsInTown() || Hero().IsFrozen() || Inventory().CreatedObject; ++tries)
    {
        test.Expect(tries < 8, "to get back to free control");
        LeaveOneScreen();
    }
}

void Manager::LeaveOneScreen()
{
    // Saved money means that there is a game to continue; otherwise a new one is started.
    if (!IsInTown())
        return EnterTown(Preferences::HasKey(Keys::Money));
    if (Hud().Panel_Settings->IsActive())
    {
        // Shuts the list of qualities, which may be open.
        hands.Tap(Vec2(2, 2));
        test.Wait(0.3);
    }
    test.Wait(0.3);
    // The first name found is pressed. Rent and Save come before Close, so a form that RentAndBuy
    // or LowerPrices has filled in is confirmed and not dropped.
    for (const char* name : {"Rent", "Save", "Continue", "Close"})
        if (Scenes::FindNode(name))
            return Press(name);
    // Without any of those buttons, a frozen hero can only be waited for. One who is free must
    // still have a hologram, which is cancelled.
    if (Hero().IsFrozen())
        test.Wait(1);
    else if (IsTouch())
        Press("Cancel");
    else
        hands.Press(Key::Escape);
}

void Manager::DoWhatIsNeeded()
{
    if (EmptyHands() || RentAndBuy())
        return;
    if (!Find("ShopDoor").Require<DoorScript>().isOpened)
        return OpenDoor("ShopDoor");
    // Furnish has to come before Restock and LowerPrices: once it answers false, shelf and till
    // both stand in their places, and LowerPrices and the wait at the end use them without asking.
    if (ClearTheFloor() || Furnish() || Serve() || Restock() || LowerPrices())
        return;
    if (DayNight().isDark)
        return Sleep();
    if (!Game().isShopOpen)
    {
        WalkTo({-1.5f, 0, -5}, 0.5f);
        return Use(Find("HangingSign"));
    }
    WalkTo({4.8f, 0, -14}, 1);
    test.TryUntil([] { return Till.Find()->Require<CashRegister>().HasSale(); }, 10);
}

bool Manager::EmptyHands()
{
    if (!Hero().isHoldingBox)
        return false;
    const Ref<OrderBox> box = Inventory().CurrentOrderBox;
    const bool hasGoods = box && !box->isEmpty();
    // With the door shut the shelf is out of reach, so the box is put down nearby. The same
    // happens one time in five anyway, as a way out when the other choices lead nowhere.
    if (!Find("ShopDoor").Require<DoorScript>().isOpened || test.random.Value() < 0.2f)
    {
        LookAt(Hero().node->Position() + Vec3{test.random.Between(-2, 2), 1.6f, test.random.Between(-2, 2)});
        Interact();
    }
    else if (const Ref<FloorScript> level = EmptyLevel(); hasGoods && level)
    {
        FaceLevel(*level->node);
        Stock(2.4);
    }
    else if (hasGoods)
    {
        // No level is free, so the goods are left outside. At z = -3 they are well short of the
        // shop, which begins at -6 for IsInShop, so ClearTheFloor won't pick them up again.
        WalkTo({test.random.Between(4, 12), 0, -3}, 1);
        Interact();
    }
    else
        ThrowIntoBin();
    test.Wait(0.5);
    return true;
}

bool Manager::RentAndBuy()
{
    // Only the name is typed here. The form stays open until LeaveOneScreen presses Rent.
    if (const Ref<ShopScript> shop = Scenes::FindFirst<ShopScript>(); !shop->isRented)
    {
        Use(shop->node->Require("RentCollider"));
        hands.Type("Monkey Business");
        return true;
    }
    if (OwnsTheBasics())
        return false;
    TalkToSupplier();
    // A talk may end without the inventory being open. Nothing is chosen then, and the next turn
    // talks again.
    for (const std::string& name : {Shelf.name, Till.name, Goods})
        if (Hud().Panel_Inventory->IsActive() && !IsOwned(name))
            Choose(name);
    return true;
}

bool Manager::ClearTheFloor()
{
    std::vector<Ref<Node>> strays;
    for (const Ref<PhysicalEquipmentDetails>& placed : Inventory().Placed<PhysicalEquipmentDetails>())
    {
        Node& thing = *placed->node;
        // A shelf with products on it or a register with a customer stays where it is, even off
        // its planned spot.
        const bool isInUse =
            (placed->role == EquipmentRole::Shelf && thing.Require<ArrayableArea>().TakenCount() > 0) ||
            (placed->role == EquipmentRole::Register && thing.Require<CashRegister>().isBusy);
        if (placed->equipmentType != EquipmentType::Poster && IsInShop(thing) && !isInUse && !Shelf.IsMetBy(thing) &&
            !Till.IsMetBy(thing))
            strays.push_back(thing);
    }
    // Now and then it lets them be, since one of them may be out of reach.
    if (strays.empty() || test.random.Value() < 0.25f)
        return false;

    const Ref<Node> stray = strays[test.random.Below(0, int(strays.size()))];
    Approach(*stray);
    // A box is picked up, and EmptyHands decides in the next turn where it goes. Anything else
    // returns to storage, from where Furnish can take it.
    if (stray->Get<OrderBox>())
        Interact();
    else
        GrabBack();
    test.Wait(0.6);
    return true;
}

bool Manager::Furnish()
{
    for (const Plan& plan : {Shelf, Till})
    {
        if (plan.Find())
            continue;
        if (Preferences::GetInt(plan.name) > 0)
        {
            HoldUp(plan.name, plan.spot, plan.from);
            Place();
        }
        else if (!Serve())
        {
            TalkToSupplier();
            Choose(plan.name);
        }
        return true;
    }
    return false;
}

bool Manager::Serve()
{
    for (const Ref<CashRegister>& till : Inventory().Placed<CashRegister>())
    {
        if (!till->HasSale())
            continue;
        // The cashier may stand on the best place.
        if (Game().cashierHired && test.TryUntil([&] { return !till->HasSale(); }, test.random.Between(0, 12)))
            return true;
        StandBehind(*till);
        ScanEverything(*till);
        TypeChange(*till, till->CustomerPaid - till->TotalPrice);
        return true;
    }
    return false;
}

bool Manager::Restock()
{
    if (IsShelfStocked())
        return false;
    const auto boxes = BoxesWithGoods();
    // With less than 100 left, a box that is already there is always used. Otherwise one time in
    // five goes to storage or the supplier instead, in case the boxes can't be reached.
    if (!boxes.empty() && (Game().playerValues.Money < 100 || test.random.Value() < 0.8f))
        Use(*boxes[test.random.Below(0, int(boxes.size()))]->node);
    else if (IsOwned(Goods))
        FetchBox(Goods);
    else
    {
        TalkToSupplier();
        Choose(Goods);
    }
    return true;
}

bool Manager::LowerPrices()
{
    for (const Ref<PlacablePoint>& slot : Shelf.Find()->Require<ArrayableArea>().PlacablePoints)
    {
        if (!slot->IsTaken() || slot->Product().IsAffordable())
            continue;
        const int cost = slot->Product().BuyingPrice;
        FaceLevel(*slot->Floor->node);
        Use(*slot->Floor->Panel_Price.front());
        Press(*Hud().InputField_Product_Price->widget);
        hands.Press(Key::End);
        // From the end of the field, four presses clear a price of up to four characters. Twice
        // the cost is typed in its place, so a product bought for 5 gets 10. LeaveOneScreen saves
        // it, and further prices wait for later turns.
        for (int digit = 0; digit < 4; ++digit)
            hands.Press(Key::Backspace);
        hands.Type(std::to_string(2 * cost));
        return true;
    }
    return false;
}

}
