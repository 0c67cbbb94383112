/*
 * Checks the ways into the game from the sign-in screen. One scenario enters offline and then
 * pauses and resumes. The other has two sign-ins refused, plays as a guest, deletes the local
 * files after quitting and expects the same account to bring the progress back. The identity and
 * progress of the first run are kept as plain values, as they must outlast the game they were read
 * from.
 */
#include "app/localization/LocalizationSystem.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "online/Online.h"
#include "playtest/harness/Hands.h"
#include "playtest/velmora/Entrance.h"

namespace playtest::velmora
{

static void PlayStart(Playtest& test)
{
    Launch(test);
    test.Expect(!Scenes::FindNode("SignInError"), "the automatic sign-in fails quietly");
    // With three localization files this makes three pictures, each taken before the tap on to the
    // next language.
    for (size_t i = 0; i < LocalizationSystem::LocalizationFileNames().size(); ++i)
    {
        test.Shot("sign-in");
        TapNamed(test, "Next");
    }

    TapNamed(test, "Start/Offline");
    test.Wait(0.6);
    test.Shot("loading");
    WaitForStore(test);
    test.Shot("store");
    ReportProgress(test);

    // Pausing is done by key and resuming by button, and the time scale is the proof of both.
    Hands(test).Press(Key::P);
    test.Expect(Time::Scale() == 0, "the pause key stops the time");
    test.Shot("pause");
    TapNamed(test, "Pause/Resume");
    test.Expect(Time::Scale() == 1, "the game goes on after the pause");
}

static void PlayStartOnline(Playtest& test)
{
    Launch(test);
    // The game services refuse on their own, before anyone is asked to sign in: there is nothing to report.
    TapNamed(test, "Start/Google");
    // Gives a pop-up time to appear, without which its absence would prove nothing.
    test.Wait(1);
    test.Expect(!online::Authentication().IsSignedIn(), "Google signs nobody in");
    test.Expect(!Scenes::FindNode("SignInError"), "no pop-up for a refusal of the game services");

    // Must come before the tap, so that the failure is already expected when it happens.
    test.AllowUncaught(); // The refused attempt's task fails.
    TapNamed(test, "Start/Apple");
    test.Until("the error pop-up", [] { return bool(Scenes::FindNode("SignInError")); });
    test.Expect(!online::Authentication().IsSignedIn(), "Apple signs nobody in");
    test.Shot("refused");
    TapNamed(test, "Start/Ok");

    ProvideSave(SaveKey::GoldData, {.intContainer = {{"_softCurrency", 4321}, {"_hardCurrency", 7}}});
    // Level 3 sets this store apart from a new one. If both were alike, an empty cloud save would
    // pass the comparison at the end.
    ProvideSave(SaveKey::BrolickData, {.intContainer = {{"_brolickLevel", 3}, {"_currentExp", 5}}});
    EnterAsGuest(test);
    const std::string player = online::Authentication().PlayerId();
    // Looks the services up at each call, so that after the second launch it reads the new game.
    const auto progress = [] {
        return std::pair(Service<GoldModule>().GetSoftCurrency().Value(), Service<LevelModule>().GetBrolickLevel());
    };
    const auto saved = progress();
    test.Expect(saved.second > 1, "a store with some progress to lose");
    // The files are deleted once the game has quit, so that it cannot write them again.
    test.Quit();

    test.Say("The local save is lost");
    // Removing answers false for a file that is not there, so this also proves that the first run
    // had saved every key.
    for (const SaveKey key : AllSaveKeys)
        test.Expect(std::filesystem::remove(test.options.dataFolder / fmt::format("{}.json", NameOf(key))),
                    "a file for {}", NameOf(key));
    // May be missing, so the result is not checked.
    std::filesystem::remove(test.options.dataFolder / "preferences.db");

    Launch(test);
    EnterAsGuest(test);
    // Checked first, because another account would have other progress in the cloud.
    test.Expect(online::Authentication().PlayerId() == player, "the same account as before");
    test.Expect(progress() == saved, "the money and the level come back from the cloud");
    ReportProgress(test);
    test.Shot("store");
}

static const Scenario start("start", "Plays offline, reaches the store, pauses and quits", PlayStart);
static const Scenario startOnline("start-online", "Signs in, loses the local save, and gets it back", PlayStartOnline);

}
