/*
 * Plays one scripted day of the second game through the Bot's hands and checks the game's state
 * after the steps that matter. Play runs the steps in a fixed order, and each starts from what the
 * one before left behind: Furnish sets the shelf and the till that the later steps work with, and
 * Trade and HireStaff share one count of sales. Those two wait in loops for things that come by
 * chance, and give their idle turns to KeepTrading, so that nights and empty shelves don't stall
 * them. The same script runs once with keyboard and mouse and once by touch.
 */
#include "engine/core/Decimal.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "playtest/harness/Playtest.h"
#include "playtest/harness/Scenario.h"
#include "playtest/quendal/Shopkeeper.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/CashierController.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/NPCManager.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ObjectStatusTracker.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/PlacablePoint.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/Colorscript.h"
#include "second_game/ui/Guide.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/ShopScript.h"
#include "second_game/world/WeatherManager.h"

#include <fmt/ranges.h>

namespace playtest::quendal
{

namespace
{
// The index counts shelf levels from the top: FillLevel puts the first on "Level3" and the last on
// "Level1". KeepTrading buys only the first again.
constexpr const char* Goods[] = {"Cereal Box", "Cola Box", "Milk Box"};

/// From a new game to the next morning, and back in from the menu.
class FirstDay : Shopkeeper
{
public:
    using Shopkeeper::Shopkeeper;

    void Play()
    {
        StartNewGame();
        RentShop();
        GoShopping();
        Furnish();
        Tidy();
        StockAndPrice();
        Trade();
        HireStaff();
        SleepTheNight();
        LeaveAndContinue();
        test.Report("money", Money());
        test.Report("level", Game().playerValues.Experience);
        test.Report("sales", _sales);
    }

private:
    static int Money() { return Game().playerValues.Money; }

    // Waits instead of checking at once, since the guide may change its title some frames after
    // the step that earned the advice.
    void ExpectAdvice(std::string_view title)
    {
        test.Until(
            fmt::format("the advice \"{0}\"", title),
            [&] { return Scenes::FindFirst<Guide>()->current.Title == title; }, 1);
    }

    void StartNewGame()
    {
        test.Shot("menu");
        Press("Settings");
        test.Shot("settings");
        Press("Close");
        // False starts a new game; LeaveAndContinue passes true to take up the saved one.
        EnterTown(false);
        ExpectAdvice("Rent the shop");
        test.Shot("town");
        ToggleMap();
        test.Wait(0.5);
        Press("ZoomIn"); // With a mouse, only now is the cursor free.
        test.Shot("map");
        Press("Close");
    }

    void RentShop()
    {
        test.Say("Renting the shop");
        WalkTo({0, 0, -4});
        Use(Scenes::FindFirst<ShopScript>()->node->Require("RentCollider"));
        hands.Type("Corner Shop");
        Press("Color6");
        test.Wait(0.1);
        test.Expect(Scenes::FindFirst<ShopScript>()->SignColor ==
                        Scenes::FindNode("Color6")->Require<Colorscript>().colorCode,
                    "the sign to take the chosen paint");
        // The icons are labels, so the icon's name can be read as text: "check" on the chosen
        // swatch and "brush" on the others.
        const auto mark = [](std::string_view swatch) {
            return Scenes::FindNode(swatch)->Require("Icon").Require<Label>().Text();
        };
        test.Expect(mark("Color6") == "check" && mark("Color1") == "brush", "the chosen paint to be ticked");
        test.Shot("naming");
        Press("Rent");
        // The fixed sum holds only while the rent is the first thing paid for in a new game, so
        // nothing may be bought or earned before this step.
        test.Expect(Money() == 700, "the rent to be paid");
        ExpectAdvice("Meet the supplier");
    }

    void GoShopping()
    {
        test.Say("Meeting the supplier");
        TalkToSupplier();
        test.Wait(1.2);
        test.Shot("speech");
        // The first meeting takes four talks in all before anything is chosen. Later visits, as in
        // KeepTrading, need just one.
        for (int talk = 0; talk < 3; ++talk)
            TalkToSupplier();
        test.Shot("supplier");
        // One of each is enough: the plant goes back into storage once and is put up again from
        // there.
        for (const char* name : {"Wooden Shelf", "Cash Register", "Potted Plant", "Sale Poster"})
            Choose(name);
        for (const char* name : Goods)
            Choose(name);
        test.Shot("supplier-boxes");
        Press("Close");
    }

    void Furnish()
    {
        test.Say("Furnishing");
        OpenDoor("ShopDoor");
        WalkTo({0, 0, -9});
        OpenTools();
        test.Wait(0.3);
        test.Shot("tools");
        Press("Build");
        test.Shot("storage");
        Press("Close");

        // The first point is where the piece goes, the second where the player stands to put it
        // there.
        HoldUp("Wooden Shelf", {-1.2f, 0, -14.2f}, {-1, 0, -11});
        RotateHologram();
        test.Wait(0.3);
        test.Shot("hologram");
        _shelf = Place();
        HoldUp("Cash Register", {3, 0, -11.4f}, {0.3f, 0, -10.5f});
        _till = Place().Require<CashRegister>();
        HoldUp("Sale Poster", {0.6f, 1.9f, -16}, {0.6f, 0, -13});
        Place();

        HoldUp("Potted Plant", {-4.5f, 0, -12}, {-2.2f, 0, -12});
        // A Ref turns false once its node is destroyed. The check below relies on that, after a
        // step that gives the game a frame to remove the plant.
        const Ref<Node> plant = Place();
        Approach(*plant);
        GrabBack();
        test.Step();
        test.Expect(!plant, "the plant back in storage");
        HoldUp("Potted Plant", {-2.8f, 0, -15}, {-2.8f, 0, -12.5f});
        Place();
    }

    void Tidy()
    {
        test.Say("Tidying up");
        OpenTools();
        Press("Clean");
        const Ref<Node> dirt = Find("Dirt1");
        Approach(*dirt);
        // The sweep is held in two parts so that the picture shows it half done. The second hold
        // is the one that has to finish it.
        Interact(0.3);
        test.Shot("sweeping");
        Interact(1.2);
        test.Until("the dirt to be gone", [&] { return !dirt; }, 2);

        Use(Find("OldPaper2"));
        Use(Find("LooseBox3"));
        test.Shot("old-box");
        ThrowIntoBin();
        // Read right before the bag is picked up, so that the difference of 50 can come from
        // nothing else.
        const int before = Money();
        Use(Find("MoneyBag"));
        test.Expect(Money() == before + 50, "the money from the bag");

        for (const char* name : {"Boards1", "Boards2"})
        {
            const Ref<Node> boards = Find(name);
            // The point lies 1.6 along the boards' own z axis, so it is in front of them whichever
            // way they are turned.
            WalkTo(boards->ToWorld({0, 0, 1.6f}));
            OpenTools();
            // Build takes the place of Clean, which was chosen for the dirt. Its panel has to be
            // shut again before the player can look and interact.
            Press("Build");
            Press("Close");
            LookAt(MiddleOf(*boards));
            Interact(2.4);
            test.Until("the boards to be gone", [&] { return !boards; }, 2);
        }
    }

    // Empties one new box onto one level and throws the box away. The first time it also tries the
    // way back, from shelf to box, before the long hold puts the rest on the shelf.
    void FillLevel(int level, bool isFirst)
    {
        FetchBox(Goods[level]);
        FaceLevel(_shelf->Require("Level" + std::to_string(3 - level)));
        if (isFirst)
        {
            Stock(1);
            test.Wait(0.4);
            test.Shot("stocking");
            // Counted after the hold has ended and a pause has passed, so that the number has
            // settled before one product is taken back. The short hold that follows must move
            // exactly one: 5 on the shelf have to become 4.
            const int stocked = _shelf->Require<ArrayableArea>().TakenCount();
            TakeBack(0.1);
            test.Expect(_shelf->Require<ArrayableArea>().TakenCount() == stocked - 1, "one product back in the box");
        }
        Stock(2.4);
        // Asks the box in hand, so this has to come before the box is thrown away.
        test.Expect(Inventory().CurrentOrderBox->isEmpty(), "the whole box on the shelf");
        ThrowIntoBin();
    }

    void StockAndPrice()
    {
        test.Say("Stocking");
        ExpectAdvice("Call a delivery");
        for (int level = 0; level < 3; ++level)
            FillLevel(level, level == 0);

        // The top level was filled first, with the first of the goods. Two presses must bring its
        // tag to $12, which counts on nobody having changed that price before.
        Node& top = _shelf->Require("Level3");
        FaceLevel(top);
        Use(top.Require("PriceTag"));
        Press("Increase");
        Press("Increase");
        test.Shot("price");
        Press("Save");
        test.Expect(top.Require<FloorScript>().Text_Price[0]->Text() == "$12", "the new price on the tag");
        WalkTo({-0.5f, 0, -9.5f});
        LookAt({0.5f, 1.2f, -14});
        test.Shot("shop");

        ExpectAdvice("Open for business");
        FlipSign();
    }

    void FlipSign()
    {
        WalkTo({-1.5f, 0, -5});
        Use(Find("HangingSign"));
        test.Expect(Game().isShopOpen, "the shop to be open");
    }

    // Needs a sale at the till. The first one also tries the wrong change, which must leave the
    // sale open. Whatever the customer hands over, the money has to rise by the total alone.
    void Serve()
    {
        StandBehind(*_till);
        if (_sales == 0)
            test.Shot("register");
        ScanEverything(*_till);
        // Read after the scanning, when the total is complete, and before the change ends the
        // sale. With a total of 24 and 30 paid, the change is 6: the wrong try types 7, and the
        // money must end up 24 higher.
        const int before = Money(), total = _till->TotalPrice, change = _till->CustomerPaid - total;
        if (_sales == 0)
        {
            TypeChange(*_till, change + 1);
            test.Expect(_till->HasSale(), "the wrong change to be refused");
            test.Wait(1);
            test.Shot("change");
        }
        // Even counts type the change and odd ones count it out, so the two sales that Trade asks
        // for cover both ways.
        if (_sales++ % 2 == 0)
            TypeChange(*_till, change);
        else
            CountOutChange(*_till, change);
        test.Expect(Money() == before + total, "{0} for the sale", total);
    }

    /// Nights and empty shelves come between customers as they will.
    void KeepTrading()
    {
        if (DayNight().isDark)
            SleepTheNight();
        // As long as any product is left, an idle turn is just a short wait. Once none is, all
        // levels are empty, so the new box can go on the top one without meeting other goods.
        if (!Inventory().Placed<SellableObject>().empty())
            return test.Wait(0.25);

        TalkToSupplier();
        Choose(Goods[0]);
        Press("Close");
        FillLevel(0, false);
    }

    void Trade()
    {
        test.Say("Trading");
        bool hasCaughtThief = false;
        // KeepTrading is the loop's step, so it follows every pass, even one that served or caught
        // somebody. Sales go on past two until a thief has been caught, and the time limit covers
        // both goals.
        for (const double end = test.Seconds() + 2400; _sales < 2 || !hasCaughtThief; KeepTrading())
        {
            test.Expect(test.Seconds() < end, "two sales and a thief in good time");
            const auto& people = NPCManager::Instance().Civilians;
            const auto thief = std::ranges::find_if(people, [](const auto& person) {
                return person->isThief && person->currentStatus == Status::isShopping;
            });
            // Catch may fail. The pass then goes on to the till, and the thief is tried again in a
            // later one if still shopping.
            if (!hasCaughtThief && thief != people.end() && Catch(**thief))
            {
                hasCaughtThief = true;
                test.Wait(1);
                test.Shot("thief");
            }
            else if (_till->HasSale())
                Serve();
        }
    }

    void HireStaff()
    {
        test.Say("Hiring");
        WalkTo({4.8f, 0, -14}, 1);
        OpenTools();
        Press("HireCashier");
        Press("HireCleaner");
        test.Shot("staff-hired");
        Press("Close");
        // Tidy swept only the first dirt, so this one is left for the cleaner. The loop ends when
        // the Ref turns false and a sale by the cashier has been seen.
        const Ref<Node> dirt = Find("Dirt2");

        bool hasSeenSale = false;
        for (const double end = test.Seconds() + 1200; !hasSeenSale || dirt; KeepTrading())
        {
            test.Expect(test.Seconds() < end, "the staff to do their work");
            // Going on with the loop still runs KeepTrading, so time passes and the shelf is
            // filled while there is nothing to see here.
            if (hasSeenSale || !_till->HasSale())
                continue;
            // The cashier takes only a free register: a sale already on the counter when it chose is ours.
            if (Game().Cashier->Require<CashierController>().currentCashRegister != _till)
            {
                Serve();
                continue;
            }
            LookAt(MiddleOf(*_till->node) + Axis::Up * 0.7f);
            // The sale may also end between two checks, so its end counts as progress too.
            test.Until("the cashier to scan", [&] { return _till->ProductIndex > 0 || !_till->HasSale(); }, 30);
            test.Shot("cashier");
            test.Until("the cashier to finish the sale", [&] { return !_till->HasSale(); }, 30);
            hasSeenSale = true;
            ++_sales;
        }
    }

    // Can be called by day or by night, since the wait for nightfall ends at once when it is dark
    // already. The pictures are taken on day 0 only, whether KeepTrading or Play gets here first.
    void SleepTheNight()
    {
        const bool isFirstNight = DayNight().day == 0;
        WalkTo({-6, 0, 3});
        LookAt({0, 2.4f, -7});
        const Ref<WeatherManager> weather = Scenes::FindFirst<WeatherManager>();
        // Rain may stay away, so darkness ends this wait as well, and running out of time is no
        // failure.
        if (isFirstNight &&
            test.TryUntil([&] { return weather->rainParticleSystem->IsPlaying() || DayNight().isDark; }, 340))
        {
            test.Wait(5);
            test.Shot("weather");
        }
        test.Until("nightfall", [] { return DayNight().isDark; }, 340);
        test.Wait(11);
        if (isFirstNight)
            test.Shot("night");

        test.Say("Sleeping");
        // Read only after nightfall, so that the check measures the sleep alone: day 0 must become
        // day 1, and it must be light.
        const int day = DayNight().day;
        Sleep();
        test.Expect(DayNight().day == day + 1 && !DayNight().isDark, "the next morning");
        if (isFirstNight)
            test.Shot("home");
    }

    /// All that must outlast the scene, as text.
    static std::string Describe()
    {
        // The texts from before and after are compared letter by letter, so harmless differences
        // are evened out: places are rounded to a tenth, and the list is sorted because loading
        // may change its order. The height loses its sign, or -0.04 would read "-0.0" and 0.04
        // "0.0".
        std::vector<std::string> placed;
        Inventory().CheckCurrentEquipmentList();
        for (const Ref<Node>& thing : Inventory().CurrentEquipmentList)
        {
            const Ref<SellableObject> product = thing->Get<SellableObject>();
            // A product counts at the slot it was put in, not at the position of its own node.
            const Vec3 place = product ? product->putPoint->node->Position() : thing->Position();
            placed.push_back(
                fmt::format("{0} at {1:.1f}, {2:.1f}, {3:.1f}; ", thing->name, place.x, std::abs(place.y), place.z));
        }
        std::ranges::sort(placed);

        const Ref<ShopScript> shop = Scenes::FindFirst<ShopScript>();
        return fmt::format("{0} {1:.2f}, day {2}, {3} stars, staff {4} {5}, {6} one-offs: {7}",
                           shop->Text_ShopSign->Text(), shop->SignColor.r, DayNight().day,
                           Game().playerValues.Experience, Game().Cashier->IsActive(), Game().Cleaner->IsActive(),
                           Scenes::FindAll<ObjectStatusTracker>().size(), fmt::join(placed, ""));
    }

    void LeaveAndContinue()
    {
        test.Say("Leaving and continuing");
        test.Wait(1);
        Pause();
        test.Shot("pause");
        // Taken on the pause screen, as late as possible, so that little can change before the
        // game is left.
        const std::string before = Describe();
        // Kept out of Describe because it is meant to differ: 500 before has to be 490 after.
        const int money = Money();
        Press("Menu");
        test.Restart();
        test.Step(2);
        test.Shot("menu-with-a-game");

        EnterTown(true);
        test.Wait(2);
        test.Expect(Describe() == before, "all as it was:\n{0}\nnot:\n{1}", before, Describe());
        test.Expect(Money() == money - 10, "the same money, less the day's two salaries");
        test.Shot("continued");
    }

    // Null until Furnish has placed them. KeepTrading and the serving use both up to the end of
    // HireStaff, so neither piece may be picked up again before that.
    Ref<Node> _shelf;
    Ref<CashRegister> _till;
    // Includes the sale that the cashier makes.
    int _sales = 0;
};

// The two scenarios differ only in the controls, so every step has to work with either. Each run
// builds its own FirstDay and begins without shelf, till or sales.
const Scenario day("quendal-day", "The second game's first day, with keyboard and mouse",
                   [](Playtest& test) { FirstDay(test, ControllerType::PC).Play(); });
const Scenario touch("quendal-touch", "The second game's first day, by touch",
                     [](Playtest& test) { FirstDay(test, ControllerType::Mobile).Play(); });
}

#include <fmt/ranges.h>

}
