#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "playtest/harness/Playtest.h"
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
class Monkey : Manager
{
public:
    explicit Monkey(Playtest& test) : Manager(test, test.options.seed % 2 ? ControllerType::PC : ControllerType::Mobile)
    {
        test.afterFrame = [this] { Watch(); };
    }
    ~Monkey() { test.afterFrame = nullptr; }

    void Play()
    {
        while (test.Seconds() < test.options.minutes * 60)
        {
            RegainControl();
            if (Chance(0.55f))
                Attempt(Chance(0.5f) ? 30 : test.random.Between(0.1f, 8), [this] { DoWhatIsNeeded(); });
            else
                Attempt(test.random.Between(1, 12), [this] { Meddle(); });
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
    struct TimeIsUp
    {
    };

    bool Chance(float probability) { return test.random.Value() < probability; }
    Vec2 Anywhere() { return Screen::Size() * Vec2{test.random.Value(), test.random.Value()}; }

    template <class T>
    T OneOf(const std::vector<T>& choices)
    {
        return choices.at(test.random.Below(0, int(choices.size())));
    }

    void Watch()
    {
        // The rate is set when the scene starts, a frame after it is built.
        if (IsInTown() && Game().BaseNPCShoppingPercentageRate > 0)
        {
            _isBroken = true;
            _books.Audit();
            _inspector.Inspect();
            _isBroken = false;
        }
        if (_deadline && test.Seconds() > *_deadline)
            throw TimeIsUp();
    }

    /// Breaks off when the time is up. To fail at it is no fault of the game's; a failed check is.
    void Attempt(double seconds, const std::function<void()>& action)
    {
        _deadline = test.Seconds() + seconds;
        try
        {
            action();
        }
        catch (const TimeIsUp&)
        {
        }
        catch (const std::exception& error)
        {
            if (_isBroken || !test.IsRunning() || UncaughtCount() > 0 || test.Uncaught() > 0)
                throw;
            if (test.options.verbose)
                test.Say(error.what());
        }
        _deadline.reset();
        test.Step();
    }

    void MakeASale()
    {
        test.Say("Back to work");
        const int sales = _books.sales;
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
        for (const EquipmentDefinition& equipment : Inventory().Equipments)
            if (Preferences::GetInt(equipment.Name) > 0)
                stored.push_back(equipment.Name);
        Choose(OneOf(stored));
        LookAt(Hero().node->Position() +
               Vec3{test.random.Between(-3, 3), test.random.Between(-1, 2), test.random.Between(-3, 3)});
        for (int turns = test.random.Below(-3, 9); turns > 0; --turns)
            RotateHologram();
        PlaceHologram();
    }

    void UseAnythingNear()
    {
        auto items = Scenes::FindAll<ItemScript>();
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
        if (!mayPoint)
            return hands.Press(OneOf<Key>({Key::Escape, Key::Tab, Key::M, Key::E}));

        const int choice = test.random.Below(0, 100), finger = test.random.Below(3, 6);
        if (choice < 28)
            PressAnyButton(finger);
        else if (choice < 36)
            IsTouch() ? hands.Tap(Anywhere(), finger) : hands.Click(Anywhere());
        else if (choice < 48)
            Swipe(finger);
        else if (choice < 84)
            PressAnyKey();
        else if (choice < 88)
            hands.Type(OneOf<std::string>({"0", "7", "99999999999", "-3", " ", "<b>{0}", "مرحبا", "1e9"}));
        else if (choice < 92)
            Pause();
        else if (choice < 95)
            test.Resize(OneOf<Vec2>({{1280, 720}, {2400, 1080}, {1024, 768}, {800, 480}}));
        else if (choice < 99)
            test.Wait(test.random.Between(0, 1));
        else
            Restart();
    }

    void PressAnyButton(int finger)
    {
        std::vector<Vec2> points;
        for (const Ref<Button>& button : Scenes::FindAll<Button>())
        {
            const Vec2 point = button->widget->ScreenRect().Center();
            const Ref<Widget> topmost = Widgets::At(point);
            if (topmost && topmost->node->IsInside(*button->node))
                points.push_back(point);
        }
        if (!IsTouch())
            return hands.Click(OneOf(points));
        // Two at once, now and then.
        const bool isDouble = Chance(0.25f);
        if (isDouble)
            hands.Touch(OneOf(points), SecondThumb);
        hands.Touch(OneOf(points), finger);
        test.Wait(test.random.Between(0.02f, 0.3f));
        hands.Lift(finger);
        if (isDouble)
            hands.Lift(SecondThumb);
        test.Step();
    }

    void Swipe(int finger)
    {
        const Vec2 from = Anywhere(), to = Anywhere();
        if (IsTouch())
            return hands.Drag(from, to, test.random.Between(0.05f, 1), finger);
        hands.NudgeMouse(to - from);
        hands.Scroll(float(test.random.Below(-2, 3)));
    }

    void PressAnyKey()
    {
        const Key key = OneOf<Key>({Key::W, Key::W, Key::A, Key::S, Key::D, Key::LeftShift, Key::Space, Key::Space,
                                    Key::E, Key::E, Key::E, Key::G, Key::Tab, Key::M, Key::Escape, Key::Enter,
                                    Key::Backspace, Key::MouseLeft, Key::MouseRight});
        if (Chance(0.25f))
            hands.Hold(key);
        else
            hands.Press(key, test.random.Between(0, 0.4f));
    }

    /// Sometimes again in the first moments of the load.
    void Restart()
    {
        _deadline.reset();
        ++_restarts;
        test.Restart();
        test.Step(2);
        if (!Chance(0.3f))
            return;
        LetGo();
        Attempt(test.random.Between(3, 5), [this] { RegainControl(); });
        Restart();
    }

    static constexpr int SecondThumb = 6;

    Books _books{test};
    Inspector _inspector{test};
    std::optional<double> _deadline;
    bool _isBroken = false;
    int _restarts = 0;
};

const Scenario monkey("quendal-monkey",
                      "Random input amid purposeful play; odd seeds use the keyboard, even ones touch",
                      [](Playtest& test) { Monkey(test).Play(); });

}

}
