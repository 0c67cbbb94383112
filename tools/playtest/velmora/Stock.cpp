/*
 * Runs the work of stocking a store from the order to the shelf, and checks that a restart brings
 * it all back. PlayStock goes the long way, in an order that matters: racks are ordered before
 * they are set up, and set up before the goods are shelved. PlayStockAtDesk starts from saved
 * boxes and uses keys and mouse, and PlayAisles walks through a full saved store.
 * RestartAndCompare surveys the scene before and after a restart, so it depends on what the player
 * would see and not on the save files.
 */
#include "app/refs/InteractableGarbageBinRef.h"
#include "economy/currency/GoldModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/fixtures/InteractableGarbageBin.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/windows/UIManager.h"

namespace playtest::velmora
{
namespace
{

const std::string Cereal = "product25", Pasta = "product26", Cola = "product2";
const std::string Shelving = "rackShelvingBig", SmallShelving = "rackShelvingSmall", Cooler = "rackDrinksSmall";

Decimal Money()
{
    return Service<GoldModule>().GetSoftCurrency().Value();
}

// Serves in both directions: what a purchase should cost and what selling a rack should bring.
Decimal CostOf(const std::string& id)
{
    return StoreProductConfigs::GetStoreProduct(id).basicPrice();
}

/// What a restart must keep, read from the scene and not from the save.
struct Sighting
{
    // Compared letter for letter, so everything that has to survive is written into this text.
    std::string what;
    // Stays at zero for things without a place, such as the money and the prices, which then match
    // on the text alone.
    Vec3 position{0};
    Quat rotation = NoRotation;
};

// Takes plain values, because the nodes it reads do not outlive the restart.
std::vector<Sighting> SurveyStore()
{
    std::vector<Sighting> seen{{fmt::format("money {}", Money().ToInt())}};
    for (const auto& [id, price] : Service<StoreProductConfigs>().PriceProperty())
        seen.push_back({fmt::format("{} at {}", id, price)});
    // Boxes leave the rotation at its default, so just their place and contents are compared.
    for (const Ref<InteractableBox>& box : Scenes::FindAll<InteractableBox>())
        seen.push_back({fmt::format("a box of {} {}", box->Count(), box->Product().id), box->node->Position()});
    for (const Ref<RackGroup>& rack : Service<RacksModule>().GetSceneRackGroups())
    {
        // A rack and its filled shelves make one text, so a single wrong count, price or tag fails
        // the whole rack. Empty shelves are left out.
        std::string what = rack->RackStruct.id;
        for (const Ref<InteractableStash>& shelf : rack->InteractableStashes)
            if (const Ref<StoreProductObject> first = shelf->FirstOrDefaultStoreProduct())
                what += fmt::format(", {}: {} {} at {}, tagged {}", shelf->node->name, shelf->GetCountProductInStash(),
                                    first->ID, first->Price, shelf->interactablePriceUI->productPrice->Text());
        seen.push_back({what, rack->node->Position(), rack->node->Rotation()});
    }
    return seen;
}

void RestartAndCompare(Playtest& test)
{
    const std::vector<Sighting> before = SurveyStore();
    test.Restart();
    EnterOffline(test);
    WaitForFloor(test);
    const std::vector<Sighting> after = SurveyStore();
    // The loop below looks for each old thing among the new ones and would not notice an extra
    // one; the count does.
    test.Expect(after.size() == before.size(), "{} things after the restart, not {}", before.size(), after.size());
    for (const Sighting& old : before)
        test.Expect(std::ranges::any_of(after,
                                        [&](const Sighting& now) {
                                            // The text must be equal, while the place may differ
                                            // by less than 0.1 and the angle by less than 1, which
                                            // leaves room for settling and rounding.
                                            return now.what == old.what &&
                                                   glm::distance(now.position, old.position) < 0.1f &&
                                                   AngleBetween(now.rotation, old.rotation) < 1;
                                        }),
                    "{} where it was", old.what);
}

void View(Playtest& test, Shopkeeper& bot, std::string_view name, Vec3 from, Vec3 at)
{
    bot.WalkTo(from, at);
    // Aims again from the place actually reached, which may differ a little from the one asked
    // for.
    bot.LookAt(at);
    test.Shot(name);
}

void OrderTheOpeningStock(Playtest& test, Shopkeeper& bot)
{
    const int cerealBoxes = test.random.Below(2, 5);
    // Worked out before anything is bought, since Money changes with the payment. With three boxes
    // of cereal, three times its price is taken off along with one of everything else.
    const Decimal left = Money() - CostOf(Shelving) - CostOf(SmallShelving) - CostOf(Cooler) - CostOf(Cola) -
                         CostOf(Pasta) - CostOf(Cereal) * cerealBoxes;
    bot.OpenShop();
    AddToCart(test, Cola);
    AddToCart(test, Cereal, cerealBoxes);
    AddToCart(test, Pasta);
    test.Shot("shop-goods");
    for (const std::string& rack : {Shelving, Cooler, SmallShelving})
        AddToCart(test, rack);
    test.Shot("shop-racks");
    PayForCart(test);
    test.Expect(Money() == left, "{} left after paying, not {}", left, Money());
    CloseWindow(test);

    // The delivery must still be under way for the countdown to be seen, so this comes before
    // WaitForDeliveries.
    test.Wait(2);
    test.Expect(Service<DeliveryModule>().DeliveryCountdown.Value() > 0, "the countdown runs");
    View(test, bot, "countdown", {-1.5f, 0, -4.8f}, {-5, 0.9f, -1.5f});
    bot.WaitForDeliveries();
    // BoxesOf leaves out empty boxes, so this also shows that the delivered ones have something in
    // them.
    test.Expect(std::ssize(bot.BoxesOf(Cereal)) == cerealBoxes, "{} boxes of cereal", cerealBoxes);
    test.Shot("delivered");
}

void SetUpRacks(Playtest& test, Shopkeeper& bot)
{
    const Ref<RackGroup> shelving = bot.Unpack(Shelving);
    const RackSpot spot{{test.random.Between(-2.5f, -1.5f), 0, test.random.Between(6, 8)}};
    // Holds the rack over the place without putting it down, so it is still in hand for the next
    // attempt.
    const auto expectNoRoom = [&](const Ref<RackGroup>& rack, std::string_view where, const RackSpot& at) {
        bot.HoldRackAt(at);
        test.Expect(!rack->node->Require<ObjectPlaceable>().CanPlaced(), "no rack fits {}", where);
    };
    expectNoRoom(shelving, "just inside the door", {{0, 0, 0.4f}, 0});
    test.Shot("no-room");
    bot.HoldRackAt(spot);
    test.Shot("placing");
    bot.PlaceRack(spot);

    const Ref<RackGroup> cooler = bot.Unpack(Cooler);
    // The shelving has just been placed on this spot, which is what makes it occupied; the order
    // of the two racks matters.
    expectNoRoom(cooler, "inside another", spot);
    bot.PlaceRack();
    // A yaw of 270 turns the front to negative x, which the check below compares with the opposite
    // of Right.
    const RackSpot elsewhere{{test.random.Between(2, 4), 0, test.random.Between(6, 9)}, 270};
    bot.Lift(cooler);
    bot.PlaceRack(elsewhere);
    test.Expect(glm::distance(cooler->node->Position(), elsewhere.position) < 0.1f &&
                    AngleBetween(cooler->node->Forward(), -Axis::Right) < 1,
                "the cooler is moved and turned");

    // This one is placed and lifted again before the sale, while PlayStockAtDesk sells a rack
    // straight from its box.
    const Ref<RackGroup> spare = bot.Unpack(SmallShelving);
    bot.PlaceRack();
    bot.Lift(spare);
    const Decimal before = Money();
    bot.thumbs.Tap(Actions::Sell);
    // The reference becomes null when the rack is removed, so both the rack and the money are
    // checked.
    test.Expect(!spare && Money() == before + CostOf(SmallShelving), "the spare rack is sold");
}

/// From where a player would: it is outlined from a step in front of either side, and takes the box from a step and a
/// half in front of it, with the player aiming at its opening.
void ThrowAwayFromAfar(Playtest& test, Shopkeeper& bot)
{
    const Ref<Node> bin = Service<InteractableGarbageBinRef>().Value().node;
    const Bounds bounds = bin->Require<Collider>().WorldBounds();
    // The middle of the top face of the bin's collider.
    const Vec3 opening(bounds.Center().x, bounds.max.y, bounds.Center().z);
    // It stands against the shop front, facing the street, with the door on its right.
    const struct
    {
        const char* side;
        float distance;
        Vec3 spot;
    } approaches[] = {{"left", 1, {bounds.min.x - 1, 0, opening.z}},
                      {"right", 1, {bounds.max.x + 1, 0, opening.z}},
                      {"front", 1.5f, {opening.x, 0, bounds.min.z - 1.5f}}};
    // The front comes last on purpose: the tap after the loop is made from there, 1.5 away. With
    // the bin's edge at x 4, the left spot lies at x 3.
    for (const auto& [side, distance, spot] : approaches)
    {
        bot.WalkTo(spot, opening);
        bot.LookAt(opening);
        // Without this the outline could be seen from nearer than the distance under test.
        test.Expect(glm::distance(Walker::Feet(), spot) < 0.2f, "the player stands {} m from the bin's {}", distance,
                    side);
        test.Expect(Walker::IsSelected(bin), "the bin is outlined from {} m from its {}", distance, side);
    }
    test.Shot("bin");
    bot.thumbs.Tap(Actions::Use);
    test.Expect(!bot.Held(), "the bin takes the box from 1.5 m");
}

void FillShelves(Playtest& test, Shopkeeper& bot)
{
    // It came first, so it lies at the bottom of the pile.
    test.Expect(bot.Fetch(bot.BoxesOf(Cola).at(0)), "the cola is dug out");
    bot.thumbs.Tap(Actions::Open);
    // No cereal is shelved yet, so this is an empty shelf of the cereal's storage type, and the
    // cola in hand does not belong there.
    const Ref<InteractableStash> dryShelf = bot.ShelfWithRoomFor(Cereal);
    bot.Use(dryShelf->node);
    test.Shot("wrong-shelf");
    test.Expect(dryShelf->IsEmpty(), "the shelving refuses drinks");
    bot.Select(bot.ShelfWithRoomFor(Cola)->node);
    // Lets go when 7 are left. From a box of 12 that puts 5 on the shelf, and the pause that
    // follows would show any that still went after the release.
    bot.thumbs.Hold(Actions::Use, [&] { return bot.Held()->Count() <= 7; }, 3);
    test.Wait(0.5);
    test.Expect(bot.Held()->Count() == 7, "shelving stops when the button is let go");
    test.Shot("shelving");
    // Puts away the last 7, so that the box goes to the bin empty.
    bot.Shelve();
    ThrowAwayFromAfar(test, bot);

    bot.Select(bot.BoxesOf(Cereal).at(0)->node);
    test.Shot("box-label");
    test.Expect(bot.Stock(Cereal), "the cereal fits the shelving");
    const Decimal price = Decimal(test.random.Below(500, 900)) / 100;
    const Ref<InteractableStash> shelf = bot.ShelfHolding(Cereal);
    // The steps of SetPrice one by one, to take a picture while the price window is open.
    bot.Use(shelf->interactablePriceUI->node);
    test.Wait(0.6);
    test.Shot("price-setter");
    ConfirmPrice(test, price);
    // Reads the price from the product on the shelf, where SetPrice looks at the price list.
    test.Expect(shelf->FirstOrDefaultStoreProduct()->Price == price, "the cereal costs {}", price);
    test.Shot("price-tag");
}

void TurnTheSign(Playtest& test, Shopkeeper& bot)
{
    // Opening comes first, so the store has to be closed at the start, and it is closed again
    // afterwards.
    for (const bool opens : {true, false})
    {
        bot.FlipSign();
        test.Expect(Service<OpenCloseModule>().IsOpen.Value() == opens, "the sign opens and closes the store");
        test.Wait(1);
        test.Shot("sign");
    }
}

void PlayStock(Playtest& test)
{
    Launch(test);
    EnterOffline(test);
    WaitForFloor(test);
    test.Shot("morning");
    Shopkeeper bot(test);
    TurnTheSign(test, bot);
    OrderTheOpeningStock(test, bot);
    SetUpRacks(test, bot);
    FillShelves(test, bot);

    // Changes of the last moment, which only quitting saves.
    bot.Fetch(bot.BoxesOf(Pasta).at(0));
    bot.thumbs.Tap(Actions::Open);
    bot.Use(bot.ShelfWithRoomFor(Pasta)->node);
    // Turns from the shelf to the open floor, so that the box is not dropped against the rack.
    bot.LookAt(Walker::Feet() + Vec3(0, 0.5f, -3));
    bot.Drop();
    // The box has to come to rest before the survey, or its place would differ from the saved one.
    test.Wait(1.5);
    RestartAndCompare(test);

    // Looked up after the restart, so that it belongs to the game now running.
    const auto& days = Service<DaysAndTimeModule>();
    View(test, bot, "hall", {0.5f, 0, 2.5f}, {0, 1.2f, 8});
    // The clock is the game's own, a fraction of the day, and the waits must come in this order
    // because it runs forward.
    test.Until("noon", [&] { return days.ClampedTime.Value() > 0.3f; }, 200);
    View(test, bot, "noon", {3, 0, -4.6f}, {-8, 2.6f, -2});
    test.Until("sunset", [&] { return days.ClampedTime.Value() > 0.8f; }, 200);
    test.Shot("sunset");
    test.Until("dusk", [&] { return days.DayFinished.Value(); }, 60);
    test.Shot("dusk");
    View(test, bot, "hall-at-dusk", {1, 0, 9.5f}, {-1, 1.2f, 0});
    ReportProgress(test);
}

void PlayStockAtDesk(Playtest& test)
{
    Launch(test);
    // One box each of shelving, cereal and a spare rack, with no rack standing yet, so the
    // ordering is skipped.
    SavedStore().AddBox(Shelving).AddBox(Cereal).AddBox(SmallShelving).Provide();
    EnterOffline(test);
    WaitForFloor(test);
    Shopkeeper bot(test, Controls::Desk);
    bot.Unpack(Shelving);
    // Has to stand before Stock is called, since no other shelf is there to take the cereal.
    bot.PlaceRack(RackSpot{{test.random.Between(-5, 5), 0, 7}, 90});
    test.Expect(bot.Stock(Cereal), "the cereal is shelved");
    bot.SetPrice(Cereal, 7);

    const Decimal before = Money();
    bot.Unpack(SmallShelving);
    bot.thumbs.Tap(Actions::Sell);
    test.Expect(Money() == before + CostOf(SmallShelving), "the key sells the rack");

    // The selection is made before the shop opens, because the move key pressed behind the window
    // acts on the rack of this shelf.
    bot.Select(bot.ShelfHolding(Cereal)->node);
    Hands hands(test);
    hands.Press(Key::B);
    test.Expect(Service<UIManager>().IsIn("UIShopState"), "the key opens the shop from anywhere");
    hands.Press(Key::F);
    test.Expect(bot.ShelfHolding(Cereal)->Rack()->IsBeingMoved(), "the move key lifts the rack behind the shop");
    test.Shot("lifted-behind-the-shop");
    // Closing the window must leave the rack in hand, as PlaceRack needs it there.
    CloseWindow(test);
    test.Shot("moving-after-the-shop");
    bot.PlaceRack();
    hands.Press(Key::Escape);
    test.Expect(Time::Scale() == 0, "Esc pauses");
    // Sets the time going again, which the sign needs in order to turn.
    hands.Press(Key::Escape);
    bot.FlipSign();
    RestartAndCompare(test);
    ReportProgress(test);
}

/// Every kind of rack, in the tightest layout that leaves aisles.
void PlayAisles(Playtest& test)
{
    Launch(test);
    SavedStore::Full().Provide();
    EnterOffline(test);
    WaitForFloor(test);
    // Called once the floor is restored, so that loading is not part of what is measured.
    test.ResetTimings();
    Shopkeeper bot(test);
    View(test, bot, "from-the-door", {0, 0, 0.5f}, {0, 1.2f, 8});
    View(test, bot, "aisle", {-7.3f, 0, 9.2f}, {4, 0.8f, 9.2f});
    const auto racks = Service<RacksModule>().GetSceneRackGroups();
    for (int kind = 0; kind < 6; ++kind)
    {
        // Relies on Full repeating six kinds of rack over thirty places: kind 2 with a draw of 3
        // is rack 20, and the highest draw of 4 reaches rack 29.
        for (const Ref<InteractableStash>& shelf : racks.at(kind + 6 * test.random.Below(0, 5))->InteractableStashes)
        {
            // Shelf and tag are selected in turn, which shows that both can be reached from the
            // narrow aisle.
            bot.Select(shelf->node);
            bot.Select(shelf->interactablePriceUI->node);
        }
        const Node& rack = *racks[kind]->node;
        // The points are given relative to the rack, so the picture is taken from its front
        // whichever way it faces. It shows the first rack of the kind, not the one drawn above.
        View(test, bot, rack.name, rack.ToWorld({0.4f, 0, 1.5f}), rack.ToWorld({0, 1.35f, 0}));
    }
    ReportProgress(test);
}

const Scenario stock("stock", "Orders, places racks, shelves, prices, restarts and finds it all again", PlayStock);
const Scenario stockAtDesk("stock-desk", "The same chores with the keys and the mouse", PlayStockAtDesk);
const Scenario aisles("aisles", "Walks a full store and selects the shelves and tags of every kind of rack",
                      PlayAisles);

}
}
