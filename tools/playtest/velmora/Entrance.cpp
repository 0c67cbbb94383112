#include "playtest/velmora/Entrance.h"

#include "app/localization/LocalizationSystem.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/save/AesEncryption.h"
#include "app/save/LocalSave.h"
#include "app/scene_groups/SceneLoader.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "playtest/harness/Hands.h"
#include "scenes/Game.h"
#include "ui/tutorial/TutorialModule.h"

#include <fstream>

namespace playtest::velmora
{

void LaunchAsNewcomer(Playtest& test)
{
    test.Start([] { StartGame(); });
    test.Wait(0.25);
}

void LaunchAfresh(Playtest& test)
{
    if (test.IsRunning())
        test.Quit();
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
    while (LocalizationSystem::CurrentLanguageFileName() != fileName)
        TapNamed(test, "Next");
}

void WaitForStore(Playtest& test)
{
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
    if (!exists(LocalSave::FileOf(key)))
        std::ofstream(LocalSave::FileOf(key)) << AesEncryption::Encrypt(Json::From(data).Dump());
}

void ReportProgress(Playtest& test)
{
    test.Report("money", Service<GoldModule>().GetSoftCurrency().Value().ToFloat());
    test.Report("level", Service<LevelModule>().GetBrolickLevel());
}

}
