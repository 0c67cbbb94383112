/*
 * Hosts the game for the fuzz targets, one run at a time. A target begins a run, writes the
 * sections the game shall find, enters the store and steps frames. The application and its data
 * folder are shared by the whole process, so a new run first ends the last one.
 */
#include "fuzz/common/Fuzzing.h"

#include "app/auth/AuthInitializer.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/save/AesEncryption.h"
#include "app/save/LocalSave.h"
#include "app/scene_groups/SceneLoader.h"
#include "engine/injection/Container.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "scenes/Game.h"
#include "ui/tutorial/TutorialModule.h"

#include <unistd.h>

#include <fstream>

namespace fuzz
{
namespace
{

/// Long frames get through the loading screen sooner.
constexpr double FrameSeconds = 0.1;
// At 0.1 seconds a frame this is 20 seconds of game time.
constexpr int MostLoadingFrames = 200;

std::optional<Application> application;

std::filesystem::path DataFolder()
{
    // The process id keeps fuzzers that run side by side out of each other's saves.
    return std::filesystem::temp_directory_path() / fmt::format("velmora-fuzz-{}", getpid());
}

void EndRun()
{
    // Quitting saves, so the application must go before its folder does.
    application.reset();
    remove_all(DataFolder());
}

}

void BeginRun()
{
    EndRun();
    create_directories(DataFolder());
    application.emplace(Application::Options{DataFolder()});
    Log::SetPrintedLevel(Log::Level::Silent);

    // Quitting saves, so it must come before the cipher library's own exit handler, which its first use installs.
    AesEncryption::Encrypt("");
    // Exit handlers run in reverse order of registration, so EndRun, registered after the
    // cipher's, runs before it. Being static, it is registered once however many runs begin.
    [[maybe_unused]] static const int endsAtExit = std::atexit(EndRun);
}

void WriteSection(SaveKey key, std::string_view text)
{
    std::ofstream(LocalSave::FileOf(key)) << AesEncryption::Encrypt(text);
}

void EnterStore()
{
    const GameDataDictionaries finished{.intContainer = {{TutorialModule::IndexKey, TutorialModule::PastEveryStep}}};
    // A target that wrote this section itself keeps its own text.
    if (!exists(LocalSave::FileOf(SaveKey::TutorialCompleteData)))
        WriteSection(SaveKey::TutorialCompleteData, Json::From(finished).Dump());
    StartGame();
    Step(15);
    Scenes::FindFirst<AuthInitializer>(Search::All)->OfflineAuth();
    // The HUD is looked for first, so the scene loader is asked only once it is there. The limit
    // turns endless loading into a finding.
    for (int frame = 0; !Scenes::Find("HUD") || Service<SceneLoaderRef>().Value().IsLoading(); ++frame, Step())
        Require(frame < MostLoadingFrames, "the store loads");
}

void Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        App().Step(FrameSeconds);
    // Looked at after the last frame, so the exception may stem from any frame of this call. The
    // log was silenced, hence its recent lines are printed now.
    if (UncaughtCount() == 0)
        return;
    for (const Log::Line& line : Log::Recent())
        fmt::print(stderr, "{}\n", line.text);
    Require(false, "no uncaught exception");
}

}
