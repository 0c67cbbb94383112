/*
 * Brings a playtest from the launch of the game into its store, and counts the sales on the way.
 * The launches all pass through LaunchAt, which hooks up the tally before the game starts; the
 * others add a save or clear old ones around it. On the sign-in screen saves come first, then one
 * of the Enter functions, which taps a button and waits for the store.
 */
#include "playtest/velmora/Entrance.h"

#include "app/localization/LocalizationSystem.h"
#include "app/refs/BoxOfficeMiniGameRef.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/save/AesEncryption.h"
#include "app/save/LocalSave.h"
#include "app/scene_groups/SceneLoader.h"
#include "app/startup/Bootstrapper.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "playtest/harness/Hands.h"
#include "scenes/Game.h"
#include "ui/tutorial/TutorialModule.h"

#include <fstream>

namespace playtest::velmora
{
namespace
{

/// Counts the checkouts at the counter of each run of the game: every start builds a new one, which the services
/// then hold on to.
class SalesTally : public Object
{
public:
    void CountFrom(Playtest& test)
    {
        if (!std::exchange(_isCounting, true))
            test.AfterEachFrame(this, [this] { Follow(); });
    }

    int sales = 0;

private:
    void Follow()
    {
        // Holding a counter means that it is subscribed to already, so a sale counts once. When
        // the reference turns empty, the next counter is picked up here.
        if (_counter || !Container::Current().HasCreated<BoxOfficeMiniGameRef>())
            return;
        _counter = Service<BoxOfficeMiniGameRef>().Get();
        if (_counter)
            _counter->EndMiniGame.Subscribe(_counter, [this] { ++sales; });
    }

    bool _isCounting = false;
    Ref<BoxOfficeMiniGame> _counter;
};

/// A process plays one run.
SalesTally& Tally()
{
    static SalesTally tally;
    return tally;
}

}

void LaunchAt(Playtest& test, const std::string& firstScene)
{
    Tally().CountFrom(test);
    // The name is captured by copy, so the start function may still be called after this one has
    // returned.
    test.Start([firstScene] { StartGame(firstScene); });
    test.Wait(0.25);
}

void LaunchAsNewcomer(Playtest& test)
{
    LaunchAt(test, Bootstrapper::BootstrapperSceneName);
}

void LaunchAfresh(Playtest& test)
{
    if (test.IsRunning())
        test.Quit();
    // A file that is not there is no error for remove.
    for (const SaveKey key : AllSaveKeys)
        std::filesystem::remove(test.options.dataFolder / fmt::format("{}.json", NameOf(key)));
    LaunchAsNewcomer(test);
}

void Launch(Playtest& test)
{
    LaunchAsNewcomer(test);
    ProvideFinishedTutorial();
}

void ProvideFinishedTutorial()
{
    ProvideSave(SaveKey::TutorialCompleteData,
                {.intContainer = {{TutorialModule::IndexKey, TutorialModule::PastEveryStep}}});
}

void TapNamed(Playtest& test, std::string_view name)
{
    test.Until(fmt::format("{} is shown", name), [name] { return bool(Scenes::FindNode(name)); });
    Hands(test).Tap(Scenes::FindNode(name)->Require<Widget>());
}

void ChooseLanguage(Playtest& test, std::string_view fileName)
{
    // The name must be one that Next leads to, as a match is the only way out of the loop; if it
    // is current already, nothing is tapped.
    while (LocalizationSystem::CurrentLanguageFileName() != fileName)
        TapNamed(test, "Next");
}

void WaitForStore(Playtest& test)
{
    // The loader is asked only once the HUD scene is found.
    test.Until("the store is loaded",
               [] { return Scenes::Find("HUD") && !Service<SceneLoaderRef>().Value().IsLoading(); });
}

void EnterOffline(Playtest& test)
{
    TapNamed(test, "Start/Offline");
    WaitForStore(test);
}

void EnterAsGuest(Playtest& test)
{
    TapNamed(test, "Start/Guest");
    WaitForStore(test);
}

void ProvideSave(SaveKey key, const GameDataDictionaries& data)
{
    // An existing file wins. The stream is a temporary, so the file is written and closed by the
    // end of the statement.
    if (!exists(LocalSave::FileOf(key)))
        std::ofstream(LocalSave::FileOf(key)) << AesEncryption::Encrypt(Json::From(data).Dump());
}

int SalesSoFar()
{
    return Tally().sales;
}

void ReportProgress(Playtest& test)
{
    test.Report("money", Service<GoldModule>().GetSoftCurrency().Value().ToFloat());
    test.Report("level", Service<LevelModule>().GetBrolickLevel());
    test.Report("sales", SalesSoFar());
}

}
