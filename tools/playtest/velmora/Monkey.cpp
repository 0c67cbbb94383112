/*
 * Runs a long randomised session in which bouts of purposeful work by the bot alternate with bouts
 * of random input. Each round starts in LetGo, which lifts what is still held, enters the store if
 * there are no open books, and builds a fresh bot. A restart can come from a random draw or from a
 * request by the app. It notes money and stock, empties the books and breaks off, and the next
 * LetGo signs in again and compares. At the end the bot has to get back to normal play and make a
 * sale.
 */
#include "app/refs/SceneLoaderRef.h"
#include "app/scene_groups/SceneLoader.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"
#include "playtest/harness/Mischief.h"
#include "playtest/velmora/Auditor.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/Handyman.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/tutorial/TutorialModule.h"

namespace playtest::velmora
{
namespace
{

// Misbehave draws from this list and LetGo releases every key in it, so a key that Misbehave is to
// hold belongs here. E stands three times and F twice among the 21 entries, which gives them more
// of the draws.
const std::vector Keys{Key::W, Key::A, Key::S,      Key::D,      Key::LeftShift, Key::Space,     Key::E,
                       Key::E, Key::E, Key::F,      Key::F,      Key::G,         Key::Q,         Key::B,
                       Key::Z, Key::X, Key::Delete, Key::Escape, Key::Enter,     Key::Backspace, Key::MouseLeft};

// Play asks for this only when the seed leaves 0 or 2 on division by 3: seed 6 gets both licenses,
// seed 8 only the merchandiser's, and seed 7 goes to the tutorial instead.
SavedStore StoreFor(std::uint64_t seed)
{
    SavedStore store{.money = 3000, .level = 12, .licenses = {"NPC_Merchandiser"}};
    if (seed % 3 == 0)
        store.licenses.push_back("NPC_Cashier");
    store.AddRack("rackShelvingBig", {"product25", "product26"}).AddRack("rackDrinksSmall", {"product1"});
    return store.AddRack("rackShelvingSmall").AddBox("product25").AddBox("product2").AddBox("rackDrinksBig");
}

bool IsInStore()
{
    // The HUD is tested first, so the services are not asked before it exists. Racks that are
    // still restoring count as not in the store yet, because EnterStore goes on to count units.
    return Scenes::Find("HUD") && !Service<SceneLoaderRef>().Value().IsLoading() &&
           Service<TutorialModule>().IsInitialized &&
           std::ranges::none_of(Service<RacksModule>().GetSceneRackGroups(), &RackGroup::IsRestoring);
}

/// Keeps shop, and breaks off at any moment to do something silly, with whatever it was holding still held.
class Monkey : Mischief
{
public:
    // The base gets the callback before _books and the other members are constructed, so it must
    // not run until construction is over.
    explicit Monkey(Playtest& test) : Mischief(test, [this] { Inspect(); }), _test(test), _hands(test) {}

    void Play()
    {
        if (_test.options.seed % 3 == 1)
            LaunchAsNewcomer(_test);
        else
        {
            Launch(_test);
            StoreFor(_test.options.seed).Provide();
        }
        // The time is looked at between rounds only, so a round that has begun runs to its end.
        while (_test.Seconds() < _test.options.minutes * 60)
        {
            LetGo();
            if (Chance(0.55f))
                Attempt(Chance(0.5f) ? 30 : _test.random.Between(0.1f, 8), [this] { _bot->DoWhatIsNeeded(); });
            else
                Attempt(_test.random.Between(1, 12), [this] { _bot->Meddle(); });
            // A draw of zero or less means no silliness in this round. A restart empties _books
            // and ends the bout, so that the next LetGo can sign in.
            for (int left = _test.random.Below(-6, 20); left > 0 && _books; --left)
                Attempt(3, [this] { Misbehave(); });
        }
        GoBackToWork();
        ReportProgress(_test);
        _test.Report("restarts", _restarts);
    }

private:
    /// What must outlast a restart.
    struct Estate
    {
        int money;
        /// Unknown during the tutorial, which gives a box at every start.
        std::optional<int> units;
    };

    // Without books there is no store to check, as during launch and sign-in, so this returns at
    // once. A request by the app, which random input may bring about, is answered with a restart.
    void Inspect()
    {
        if (!_books)
            return;
        _books->Inspect();
        if (App().Requested() != Application::Request::None)
            Restart();
    }

    void Restart()
    {
        // Stock is audited and the estate noted while the old store still stands. _books has to be
        // empty before the restart, both to silence Inspect and to tell LetGo to enter again.
        _books->AuditStock();
        _estate = {Books::Money().ToInt(), {}};
        if (Service<TutorialModule>().IsTutorialFinished)
            _estate->units = Books::UnitsInStore();
        _books.reset();
        ++_restarts;
        _test.Restart();
        BreakOff();
    }

    /// Offline or as a guest, and sometimes only after more restarts in the middle of the load.
    void EnterStore()
    {
        const auto signInWithin = [this](double seconds) {
            const char* way = Chance(0.6f) ? "Start/Offline" : "Start/Guest";
            for (const double end = _test.Seconds() + seconds; !IsInStore() && _test.Seconds() < end; _test.Step())
                if (IsInReach(way))
                    TapNamed(_test, way);
        };
        // Each pass gives the sign-in up to two seconds and then restarts, wherever the load has
        // got to. These restarts are not counted in _restarts.
        for (; Chance(0.3f); _test.Restart())
            signInWithin(_test.random.Between(0, 2));
        signInWithin(20);
        _test.Expect(IsInStore(), "the game starts");
        _test.Step(2);
        _books.emplace(_test);
        // On the first entry there has been no restart yet, and so nothing to compare with.
        if (!_estate)
            return;
        _test.Expect(Books::Money() == _estate->money, "{} to spend as before the restart, not {}", _estate->money,
                     Books::Money());
        // Unknown units pass the check. The message's arguments are evaluated even then, hence
        // value_or.
        _test.Expect(!_estate->units || _estate->units == Books::UnitsInStore(),
                     "{} units as before the restart, not {}", _estate->units.value_or(0), Books::UnitsInStore());
    }

    /// Of every finger and key, and gets back into the store if need be.
    void LetGo()
    {
        Attempt(1, [this] {
            for (int finger = 0; finger <= SecondThumb; ++finger)
                _hands.Lift(finger);
            for (const Key key : Keys)
                _hands.Release(key);
            _test.Step(2);
        });
        // This stands outside the one-second Attempt, as signing in alone may take twenty.
        if (!_books)
            EnterStore();
        // The bot is built anew each round, so nothing is carried over from work that was broken
        // off. Odd seeds play with desk controls, even ones by touch.
        _bot.emplace(_test, _test.options.seed % 2 ? Controls::Desk : Controls::Touch);
    }

    void GoBackToWork()
    {
        _test.Say("Back to work");
        _test.Resize({1280, 720});
        const auto keepAt = [this](std::string_view goal, const std::function<bool()>& isReached, auto work) {
            // LetGo runs before every look at the goal, so a restart during the work is made good
            // first. Each goal has its own 900 seconds, spent in attempts of up to 60.
            for (const double end = _test.Seconds() + 900; LetGo(), !isReached(); Attempt(60, work))
                _test.Expect(_test.Seconds() < end, "{} after all that", goal);
        };
        const auto work = [this] { _bot->DoWhatIsNeeded(); };
        keepAt("the end of the tutorial", [] { return Service<TutorialModule>().IsTutorialFinished; }, work);
        bool isFree = false;
        keepAt(
            "free control", [&] { return isFree; },
            [&] {
                _bot->GetFree();
                ExpectFreeControl(_test);
                isFree = true;
            });
        // The count is captured after the two earlier goals, so only a sale made from here on will
        // do.
        keepAt("a sale", [before = SalesSoFar()] { return SalesSoFar() > before; }, work);
        _books->AuditStock();
    }

    /// One random input.
    void Misbehave()
    {
        // The bounds below are cumulative: a draw of 60 passes 35, 43 and 53 and ends at the keys,
        // which take the 33 values from 53 to 85.
        const int choice = _test.random.Below(0, 100), finger = _test.random.Below(3, SecondThumb);
        if (choice < 35)
            TouchAnyButton(_hands, finger);
        else if (choice < 43)
            Chance(0.7f) ? _hands.Tap(Anywhere(), finger) : _hands.Click(Anywhere());
        else if (choice < 53)
            _hands.Drag(Anywhere(), Anywhere(), _test.random.Between(0.05f, 1), finger);
        else if (choice < 86)
            Chance(0.2f) ? _hands.Hold(OneOf(Keys)) : _hands.Press(OneOf(Keys), _test.random.Between(0, 0.4f));
        else if (choice < 89)
            TypeAnything();
        else if (choice < 92)
            GoToBackground();
        else if (choice < 94)
            ResizeAnyhow();
        else if (choice < 99)
            _test.Wait(_test.random.Between(0, 1));
        else
            Restart();
    }

    /// As the system does it when a call comes in.
    static void GoToBackground()
    {
        App().SetInBackground(true);
        App().SetInBackground(false);
    }

    Playtest& _test;
    Hands _hands;
    // Empty until the first LetGo, which has to come before any work.
    std::optional<Handyman> _bot;
    /// Empty between leaving the store and being back in it.
    std::optional<Auditor> _books;
    // Empty until the first restart, then overwritten by each later one.
    std::optional<Estate> _estate;
    int _restarts = 0;
};

const Scenario monkey("monkey", "Random input amid purposeful play; by seed from the tutorial or in a store with staff",
                      [](Playtest& test) { Monkey(test).Play(); });

}
}
