/*
 * Keeps shop for the requested number of minutes with errands mixed with random input, then
 * demands one more sale to show that the game can still be played. Play regains control at the top
 * of each round, runs an errand or some meddling under a random limit, and follows it with short
 * bursts of misbehaviour while in town. The checks come in by another way: the callback given to
 * Mischief calls Watch, which audits the books and inspects the game. Restarts happen inside the
 * misbehaviour, so the counters live in the player object.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/controls/Button.h"
#include "playtest/harness/Mischief.h"
#include "playtest/harness/Scenario.h"
#include "playtest/quendal/Books.h"
#include "playtest/quendal/Inspector.h"
#include "playtest/quendal/Manager.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/ui/GameCanvas.h"

namespace playtest::quendal
{

namespace
{

/// Keeps shop, and breaks off at any moment to do something silly, with whatever it was holding still held.
class Monkey : Manager, Mischief
{
public:
    // The callback uses _books and _inspector, which are constructed after both base classes, so
    // it must not run before this constructor has finished.
    explicit Monkey(Playtest& test)
        : Manager(test, test.options.seed % 2 ? ControllerType::PC : ControllerType::Mobile),
          Mischief(test, [this] { Watch(); })
    {
    }

    void Play()
    {
        // The clock is read only between rounds, so a round begun just before the end still runs
        // out, and the closing sale comes on top of the minutes asked for.
        while (test.Seconds() < test.options.minutes * 60)
        {
            RegainControl();
            // Half of the errands get a limit of 30 and the rest between 0.1 and 8, so many are
            // cut off halfway. The next round has to cope with what they leave behind.
            if (Chance(0.55f))
                Attempt(Chance(0.5f) ? 30 : test.random.Between(0.1f, 8), [this] { DoWhatIsNeeded(); });
            else
                Attempt(test.random.Between(1, 12), [this] { Meddle(); });
            // A draw of zero or less means no misbehaviour in this round. IsInTown is asked again
            // before each one, since the one before may have led out to the menu.
            for (int left = test.random.Below(-6, 16); left > 0 && IsInTown(); --left)
                Attempt(3, [this] { Misbehave(); });
        }
        MakeASale();
        test.Report("money", Game().playerValues.Money);
        test.Report("level", Game().playerValues.Experience);
        test.Report("sales", _books.sales);
        test.Report("restarts", _restarts);
    }

private:
    // Audits and inspections are skipped outside the town and while the shopping rate is still
    // zero, when the game's values are not yet ready to be judged.
    void Watch()
    {
        // The rate is set when the scene starts, a frame after it is built.
        if (!IsInTown() || Game().BaseNPCShoppingPercentageRate <= 0)
            return;
        _books.Audit();
        _inspector.Inspect();
    }

    void MakeASale()
    {
        test.Say("Back to work");
        const int sales = _books.sales;
        // The count is compared with its value on entry, so sales made during the random play do
        // not help. The deadline is 1200 seconds of test time, checked before each attempt.
        // RegainControl is also the loop's step, so it runs once more after the successful errand,
        // before the results are reported.
        for (const double end = test.Seconds() + 1200; _books.sales == sales; RegainControl())
        {
            test.Expect(test.Seconds() < end, "a sale after all that");
            RegainControl();
            Attempt(45, [this] { DoWhatIsNeeded(); });
        }
    }

    /// Something that a player might do, though not now.
    void Meddle()
    {
        // A 3 drawn with no order box in hand matches no branch of its own and falls through to
        // the last two, as do the numbers above 4. There a held box is carried off, and empty
        // hands use something nearby.
        const int choice = test.random.Below(0, 9);
        if (choice == 0)
        {
            OpenTools();
            Press(OneOf<std::string>({"DismissCashier", "HireCashier", "DismissCleaner", "HireCleaner", "Clean"}));
        }
        else if (choice == 1)
            PlaceAnything();
        else if (choice == 2)
            TalkToSupplier();
        else if (choice == 3 && Inventory().CurrentOrderBox)
        {
            // The level is drawn from all in the scene, without asking whether it suits the box in
            // hand.
            FaceLevel(*OneOf(Scenes::FindAll<FloorScript>())->node);
            Chance(0.5f) ? Stock(test.random.Between(0, 2)) : TakeBack(test.random.Between(0, 2));
        }
        else if (choice == 4)
            Clamber();
        else if (Hero().isHoldingBox)
        {
            WalkTo({test.random.Between(-16, 16), 0, test.random.Between(-16, 9)}, 1);
            Interact();
        }
        else
            UseAnythingNear();
    }

    /// Runs and jumps straight at whatever is in the way.
    void Clamber()
    {
        LookAt(Hero().node->Position() + Vec3{test.random.Between(-9, 9), 1.6f, test.random.Between(-9, 9)});
        for (int jump = 0; jump < 8; ++jump)
        {
            Lean({0, 1}, true);
            IsTouch() ? Press(Hud().Button_Jump->Require<Widget>()) : hands.Press(Key::Space);
            Lean({0, 1}, true);
            test.Wait(1);
        }
    }

    void PlaceAnything()
    {
        OpenTools();
        Press(Chance(0.7f) ? "Build" : "Order Boxes");
        std::vector<std::string> stored;
        // The count in storage is kept in the preferences under the equipment's own name, so only
        // pieces with a count above zero are offered.
        for (const EquipmentDefinition& equipment : Inventory().Equipments)
            if (Preferences::GetInt(equipment.Name) > 0)
                stored.push_back(equipment.Name);
        Choose(OneOf(stored));
        LookAt(Hero().node->Position() +
               Vec3{test.random.Between(-3, 3), test.random.Between(-1, 2), test.random.Between(-3, 3)});
        // A draw of zero or less leaves the hologram as it is, so some pieces are placed unturned.
        for (int turns = test.random.Below(-3, 9); turns > 0; --turns)
            RotateHologram();
        PlaceHologram();
    }

    void UseAnythingNear()
    {
        auto items = Scenes::FindAll<ItemScript>();
        // Only items within 8 units that have a collider of their own remain to be drawn from.
        std::erase_if(items, [](const Ref<ItemScript>& item) {
            return item->node->DistanceTo(*Hero().node) > 8 || !item->node->Get<Collider>();
        });
        Approach(*OneOf(items)->node);
        if (Hero().GrableObject)
            GrabBack();
        else
            Interact(Chance(0.8f) ? 0.05 : 1.5);
    }

    /// One random input. It stops at the menu, where a tap could erase the game.
    void Misbehave()
    {
        // With all the money spent no sale could follow.
        const bool mayPoint =
            Game().CurrentMode != Mode::InSellerList || (OwnsTheBasics() && Game().playerValues.Money > 350);
        // In the supplier's list a click could buy something, so until the basics are owned and
        // more than 350 is left, only these four keys are tried. With exactly 350 it still may not
        // point.
        if (!mayPoint)
            return hands.Press(OneOf<Key>({Key::Escape, Key::Tab, Key::M, Key::E}));

        // The limits below are running totals out of 100: a 30 lies between 28 and 36 and taps or
        // clicks anywhere, a 50 lies between 48 and 84 and presses a key, and only 99 restarts.
        // The finger number matters to the touch branches alone.
        const int choice = test.random.Below(0, 100), finger = test.random.Below(3, 6);
        if (choice < 28)
            IsTouch() ? TouchAnyButton(hands, finger) : hands.Click(OneOf(ButtonsInReach()));
        else if (choice < 36)
            IsTouch() ? hands.Tap(Anywhere(), finger) : hands.Click(Anywhere());
        else if (choice < 48)
            Swipe(finger);
        else if (choice < 84)
            PressAnyKey();
        else if (choice < 88)
            TypeAnything();
        else if (choice < 92)
            Pause();
        else if (choice < 95)
            ResizeAnyhow();
        else if (choice < 99)
            test.Wait(test.random.Between(0, 1));
        else
            Restart();
    }

    void Swipe(int finger)
    {
        const Vec2 from = Anywhere(), to = Anywhere();
        if (IsTouch())
            return hands.Drag(from, to, test.random.Between(0.05f, 1), finger);
        // Without touch the same two points give a relative mouse movement, from which only their
        // difference counts.
        hands.NudgeMouse(to - from);
        hands.Scroll(float(test.random.Below(-2, 3)));
    }

    void PressAnyKey()
    {
        // Repeated entries are weights: E is three of the 19 entries, W and Space two each.
        const Key key = OneOf<Key>({Key::W, Key::W, Key::A, Key::S, Key::D, Key::LeftShift, Key::Space, Key::Space,
                                    Key::E, Key::E, Key::E, Key::G, Key::Tab, Key::M, Key::Escape, Key::Enter,
                                    Key::Backspace, Key::MouseLeft, Key::MouseRight});
        // A held key is not released here, so what follows may run with it still down.
        if (Chance(0.25f))
            hands.Hold(key);
        else
            hands.Press(key, test.random.Between(0, 0.4f));
    }

    /// Sometimes again in the first moments of the load.
    void Restart()
    {
        TakeTime();
        ++_restarts;
        test.Restart();
        test.Step(2);
        // Three in ten restarts lead to another, so two or more in a row have a chance of 0.3 and
        // three or more 0.09. Each one is counted.
        if (!Chance(0.3f))
            return;
        LetGo();
        Attempt(test.random.Between(3, 5), [this] { RegainControl(); });
        Restart();
    }

    Books _books{test};
    Inspector _inspector{test};
    int _restarts = 0;
};

// The scenario gets a fresh Monkey for each run, so no counts carry over from one run to the next.
const Scenario monkey("quendal-monkey",
                      "Random input amid purposeful play; odd seeds use the keyboard, even ones touch",
                      [](Playtest& test) { Monkey(test).Play(); });

}

}
