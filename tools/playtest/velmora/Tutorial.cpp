/*
 * Plays the tutorial to its end in many ways: obediently, in Arabic, with restarts, with the
 * player doing something else than he is told, and with random keys in between. A Newcomer follows
 * the hints and gathers the texts he has read, and the checks look at that list and at the state
 * of the shop. Following returns true when the tutorial is over and false when the given condition
 * stopped it first, and the loops here are built on that.
 */
#include "app/save/SaveLoadService.h"
#include "economy/currency/GoldModule.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "economy/level/LevelModule.h"
#include "economy/licenses/LicenseModule.h"
#include "engine/core/Strings.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/Newcomer.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/SavedStore.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/tutorial/TutorialModule.h"

namespace playtest::velmora
{
namespace
{

const std::string Cereal = "product25";

int SavedInt(SaveKey section, const std::string& key)
{
    return Service<SaveLoadService>().GetData(section).intContainer.GetValue(key);
}

int SavedIndex()
{
    return SavedInt(SaveKey::TutorialCompleteData, TutorialModule::IndexKey);
}

// The wait matters to callers that ask for the tutorial's state or its steps right afterwards.
void Enter(Playtest& test)
{
    EnterOffline(test);
    test.Until("the tutorial is set up", [] { return Service<TutorialModule>().IsInitialized; });
}

// Order and repeats do not matter, just that a text was read at least once. "SkipDelivery" is not
// in the list, because not every story comes past it; PlayThrough checks it separately.
void ExpectEveryLesson(Playtest& test, const Newcomer& player)
{
    for (const char* text :
         {"Welcome", "Walk", "Look", "TakeBox", "Shelve", "Bin", "PriceTag", "MoveSlider", "OpenStore", "Register",
          "Terminal", "OrderTab", "TerminalAgain", "LicenseTab", "StoreView", "Farewell"})
        test.Expect(std::ranges::count(player.read, text) > 0, "the lesson {}", text);
    // Either sign will do: a sale that brings a new level may leave no experience behind, and one
    // that does not leaves some.
    test.Expect(Service<LevelModule>().GetBrolickLevel() > 1 || SavedInt(SaveKey::BrolickData, "_currentExp") > 0,
                "a sale was made");
    test.Expect(Service<LicenseModule>().LicenseIsBuyedById("License_Snacks"), "a licence was bought");
    // Exactly one, also for a player who sold his rack on the way and had to get another.
    test.Expect(Service<RacksModule>().GetSceneRackGroups().size() == 1, "one rack");
}

void PlayThrough(Playtest& test)
{
    Enter(test);
    Newcomer player(test);
    player.Follow();
    ExpectEveryLesson(test, player);
    test.Expect(std::ranges::count(player.read, "SkipDelivery") == 1, "the delivery was skipped");
    test.Report("minutes", float(test.Seconds() / 60));

    // Counted before the restart, to show that loading a finished tutorial does not deliver its
    // box a second time.
    const int boxes = Service<DeliveryModule>().ProductBoxesInScene.Count();
    test.Restart();
    Enter(test);
    // Leaves time for a lesson to come up, if one were going to.
    test.Wait(1);
    test.Expect(Service<TutorialModule>().IsTutorialFinished && Newcomer::Reading().empty(), "it does not come back");
    test.Expect(Service<DeliveryModule>().ProductBoxesInScene.Count() == boxes, "no further box");
    ReportProgress(test);
}

void PlayTutorial(Playtest& test)
{
    LaunchAsNewcomer(test);
    PlayThrough(test);
}

void PlayInArabic(Playtest& test)
{
    LaunchAsNewcomer(test);
    ChooseLanguage(test, "Arabic.json");
    PlayThrough(test);
}

void PlayRestarts(Playtest& test)
{
    LaunchAsNewcomer(test);
    Enter(test);
    Newcomer player(test);
    // Starting at 0, he follows until the saved index is 1, restarts, and then follows until it is
    // greater than 1, and so on. The loop ends when following reports the end of the tutorial. The
    // same `player` goes through all restarts, so his list of texts covers the whole game.
    for (int index = SavedIndex(); !player.Follow([&] { return SavedIndex() > index; }); index = SavedIndex())
    {
        test.Say(fmt::format("Restart before step {}", SavedIndex()));
        test.Restart();
        Enter(test);
    }
    ExpectEveryLesson(test, player);

    // Some steps pass too quickly to quit in. This reaches them all, and with nothing else saved.
    for (int index = 1, count = int(Service<TutorialModule>().Steps().size()); index < count; ++index)
    {
        test.Say(fmt::format("A bare store at step {}", index));
        LaunchAfresh(test);
        // Has to come after the launch, which clears the data, and before entering, which reads
        // it. Step 0 is left out, being the ordinary start.
        ProvideSave(SaveKey::TutorialCompleteData, {.intContainer = {{TutorialModule::IndexKey, index}}});
        Enter(test);
        // Without a condition he follows to the very end, so coming back from this call is the
        // check.
        Newcomer(test).Follow();
    }
    ReportProgress(test);
}

/// Something that the player does in place of obeying a text.
struct Whim
{
    /// A lesson, or several as "Cash|Card": whichever comes first.
    std::string at;
    // Afterwards the hints take over again from whatever state this leaves behind.
    std::function<void(Newcomer&)> act;
};

// Plays one game from fresh data. The whims have to stand in the order in which their lessons
// come, since he goes on from one to the next without looking back. The player is returned so that
// the caller can check what he has read; the game stays open, so its modules can be asked too.
Newcomer PlayWith(Playtest& test, std::string_view story, const std::vector<Whim>& whims, int money = 1000)
{
    test.Say(fmt::format("--- {}", story));
    LaunchAfresh(test);
    ProvideSave(SaveKey::GoldData, {.intContainer = {{"_softCurrency", money}}});
    // One sale short of the next level, whose window and ad then come in between.
    ProvideSave(SaveKey::BrolickData, {.intContainer = {{"_brolickLevel", 1}, {"_currentExp", 25}}});
    Enter(test);
    Newcomer player(test, Controls::Desk);
    for (const Whim& whim : whims)
    {
        const auto isAt = [&] { return std::ranges::count(Strings::Split(whim.at, '|'), Newcomer::Reading()) > 0; };
        // A true result would mean that the tutorial ended without this lesson, and that the whim
        // never got its turn.
        test.Expect(!player.Follow(isAt), "to come to \"{}\"", whim.at);
        // Noted by hand, since the whim takes the place of obeying this text and ExpectEveryLesson
        // looks for it in the list.
        player.read.push_back(Newcomer::Reading());
        test.Wait(0.8);
        whim.act(player);
    }
    player.Follow();
    return player;
}

void PlayWhims(Playtest& test)
{
    // Looked up at each use, because a rack that was sold gives way to another. There has to be at
    // least one.
    const auto rack = [] { return Service<RacksModule>().GetSceneRackGroups().at(0); };
    const auto drop = [](Newcomer& player) { player.Drop(); };
    const auto close = [&](Newcomer&) { CloseWindow(test); };
    const auto flipSign = [](Newcomer& player) { player.FlipSign(); };
    const auto dawdle = [&](Newcomer&) {
        test.Until("the evening", [] { return Service<DaysAndTimeModule>().DayFinished.Value(); }, 200);
    };
    const auto sellRack = [&](Newcomer& player) {
        // His hands have to be empty before he can lift the rack.
        if (player.Held())
            player.Drop();
        player.Lift(rack());
        player.thumbs.Tap(Actions::Sell);
    };
    const auto sellBox = [&](Newcomer& player) {
        player.Select(player.BoxesOf(Cereal).at(0)->node);
        // The box is sold out of his hands, so it has to be picked up first.
        player.thumbs.Tap(Actions::Move);
        player.thumbs.Tap(Actions::Sell);
        test.Expect(player.BoxesOf(Cereal).empty(), "the box is sold");
    };

    // One interruption after another in a single game. Most leave a task half done, such as a
    // dropped box or a closed window, and the hints have to bring him back to it. At "Register" he
    // flips the sign that "OpenStore" has just had him flip, and at "SkipDelivery" he waits
    // instead of paying.
    ExpectEveryLesson(test, PlayWith(test, "Lets go of everything halfway",
                                     {
                                         {"Walk", [&](Newcomer&) { Hands(test).Press(Key::W, 1.5); }},
                                         {"Look", [](Newcomer& player) { player.LookAt({-9, 1, 0}); }},
                                         {"TakeBox", [&](Newcomer&) { OpenWindow(test, "ShopButton", "UIShopState"); }},
                                         {"Shelve", drop},
                                         {"Bin", drop},
                                         {"PriceTag", [&](Newcomer& player) { player.Lift(rack()); }},
                                         {"MoveSlider", close},
                                         {"Register", flipSign},
                                         {"OrderTab", close},
                                         {"SkipDelivery", [](Newcomer& player) { player.WaitForDeliveries(); }},
                                         {"LicenseTab", close},
                                     }));
    // Twice he lets the day run out: before opening, and again after turning the sign back. That
    // is what brings up "NewDay", a text outside the usual list.
    const Newcomer sleeper =
        PlayWith(test, "Lets day after day go by",
                 {{"OpenStore", dawdle}, {"Register", [&](Newcomer& player) { flipSign(player), dawdle(player); }}});
    ExpectEveryLesson(test, sleeper);
    test.Expect(std::ranges::count(sleeper.read, "NewDay") > 0, "to be led into the next morning");
    // Does the later tasks while still at an early lesson. The full list of lessons is not asked
    // for here, since work that is already done may need no telling.
    PlayWith(test, "Runs ahead", {{"TakeBox", [&](Newcomer& player) {
                                       player.Order("product26");
                                       player.OpenShop();
                                       BuyLicense(test, "License_Snacks");
                                       CloseWindow(test);
                                       player.Stock(Cereal);
                                       player.SetPrice(Cereal, 8);
                                   }}});
    PlayWith(test, "Watches an ad", {{"SkipDelivery", [&](Newcomer&) { TapNamed(test, "SkipByAd"); }}});
    // The save starts at level 1, one sale short of the next. This asks the game still running, so
    // it has to come before the next story launches afresh.
    test.Expect(Service<LevelModule>().GetBrolickLevel() == 2, "a level-up came in between");
    PlayWith(test, "Sells the box", {{"TakeBox", sellBox}});
    PlayWith(test, "Sells the empty rack", {{"Shelve", sellRack}});
    PlayWith(test, "Sells the full rack", {{"OpenStore", sellRack}});
    PlayWith(test, "Sells the full rack, and lets the day go by without goods",
             {{"OpenStore", sellRack}, {"Register", [&](Newcomer& player) { flipSign(player), dawdle(player); }}});
    // Like the level above, this reads the day of the story just played.
    test.Expect(Service<DaysAndTimeModule>().CurrentDay.Value() > 1, "to have found his way into the next morning");
    // No whims, just an empty purse: the hints have to work without money.
    PlayWith(test, "Has spent everything", {}, 0);
    PlayWith(test, "Has neither goods nor money", {{"TakeBox", sellBox}}, 0);
    PlayWith(test, "Can pay for the order, but not for the skip", {{"TakeBox", sellBox}}, 10);
    ReportProgress(test);
}

void PlayRestless(Playtest& test)
{
    // E stands here twice and so comes up twice as often as any other key.
    constexpr Key Keys[] = {Key::E, Key::E, Key::F, Key::G, Key::Q, Key::B, Key::Delete, Key::W, Key::S, Key::D};
    for (int game = 0; game < 5; ++game)
    {
        LaunchAfresh(test);
        Enter(test);
        Newcomer player(test, Controls::Desk);
        for (int round = 0; round < 30; ++round)
        {
            // He obeys for one to six seconds, then presses three keys at random, up to 30 times a
            // game. Finishing the tutorial early ends the rounds.
            const double until = test.Seconds() + test.random.Between(1, 6);
            if (player.Follow([&] { return test.Seconds() > until; }))
                break;
            for (int press = 0; press < 3; ++press)
                Hands(test).Press(Keys[test.random.Below(0, int(std::size(Keys)))], test.random.Between(0.05f, 0.5f));
        }
        // Whatever the keys have left behind, the hints have to lead from there to the end.
        player.Follow();
    }
    ReportProgress(test);
}

const Scenario restless("tutorial-restless", "Presses random keys between the hints", PlayRestless);
const Scenario tutorial("tutorial", "Follows the tutorial's hints from a fresh data folder", PlayTutorial);
const Scenario inArabic("tutorial-arabic", "The same in Arabic", PlayInArabic);
const Scenario restarts("tutorial-restarts", "The same with a restart after every step", PlayRestarts);
const Scenario whims("tutorial-whims", "Drops, closes, sells, spends and dawdles, and is led to the end anyway",
                     PlayWhims);

}
}
