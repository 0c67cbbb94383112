#include "app/localization/LocalizationSystem.h"
#include "app/save/SaveLoadService.h"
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

    Hands(test).Press(Key::P);
    test.Expect(Time::Scale() == 0, "the pause key stops the time");
    test.Shot("pause");
    TapNamed(test, "Pause/Resume");
    test.Expect(Time::Scale() == 1, "the game goes on after the pause");
}

static void PlayStartOnline(Playtest& test)
{
    Launch(test);
    for (const char* provider : {"Start/Google", "Start/Apple"})
    {
        TapNamed(test, provider);
        test.Until("the error pop-up", [] { return bool(Scenes::FindNode("SignInError")); });
        test.Expect(!online::Authentication().IsSignedIn(), "{} signs nobody in", provider);
        test.Shot("refused");
        TapNamed(test, "Start/Ok");
    }

    EnterAsGuest(test);
    const std::string player = online::Authentication().PlayerId();
    const auto settings = [] { return Service<SaveLoadService>().GetData(SaveKey::Settings).intContainer; };
    test.Until("the automatic quality is saved", [&] { return settings().contains("AutoSettings"); }, 30);
    test.Wait(1);
    const auto saved = settings();
    test.Quit();

    test.Say("The local save is lost");
    for (const SaveKey key : AllSaveKeys)
        test.Expect(std::filesystem::remove(test.options.dataFolder / fmt::format("{}.json", NameOf(key))),
                    "a file for {}", NameOf(key));
    std::filesystem::remove(test.options.dataFolder / "preferences.db");

    Launch(test);
    EnterAsGuest(test);
    test.Expect(online::Authentication().PlayerId() == player, "the same account as before");
    test.Expect(settings() == saved, "what was saved comes back from the cloud");
    test.Shot("store");
}

static const Scenario start("start", "Plays offline, reaches the store, pauses and quits", PlayStart);
static const Scenario startOnline("start-online", "Signs in, loses the local save, and gets it back", PlayStartOnline);

}
