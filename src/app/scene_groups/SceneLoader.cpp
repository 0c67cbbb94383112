/*
 * Loads a scene group while the loading screen is up. LoadScene starts the coroutine
 * LoadSceneGroup unless a load runs; the coroutine shows the screen, feeds it the manager's
 * progress and hides it at the end. SetLoadingActive changes the busy flag and the screen
 * together, so the two agree.
 */
#include "app/scene_groups/SceneLoader.h"

#include "app/refs/SceneLoaderRef.h"
#include "app/scene_groups/LoadingScreen.h"
#include "app/startup/ApplicationSystem.h"
#include "engine/scene/Scenes.h"

namespace SceneManagement
{

// The order must match the enum Scene, since positions are cast to and from it.
static constexpr std::array<std::string_view, 2> SceneNames{"Menu", "Game"};

void SceneLoader::Construct(SceneLoaderRef& sceneLoaderRef)
{
    // Comes before SetValue, so whoever gets the loader through the reference finds it
    // initialised.
    Initialize();
    sceneLoaderRef.SetValue(this);
}

void SceneLoader::Initialize()
{
    _sceneGroupManager.OnSceneLoaded.Subscribe(this, [](const std::string& name) { Log::Info("Loaded: {}", name); });
    _sceneGroupManager.OnSceneUnloaded.Subscribe(this,
                                                 [](const std::string& name) { Log::Info("Unloaded: {}", name); });
    _sceneGroupManager.OnSceneGroupLoaded.Subscribe(this, [] { Log::Info("Scene group loaded"); });
    Log::Info("Scene group loaded");
    IsInited = true;
}

void SceneLoader::LoadScene(int sceneIndex)
{
    if (!_isLoading)
        LoadSceneGroupAsync(sceneIndex);
}

Task<> SceneLoader::LoadSceneGroup(int index)
{
    loadingScreen->ResetProgressBarFill();
    if (index < 0 || index >= std::ssize(sceneGroups))
        throw InvalidOperation("Invalid scene group index:  index");

    // A copy, because the name is needed after the wait, when sceneGroups may have been replaced.
    const SceneGroup group = sceneGroups[index];
    LoadingProgress progress;
    progress.Progressed.Subscribe(loadingScreen, &LoadingScreen::SetTargetProgress);
    SetLoadingActive(true);
    co_await _sceneGroupManager.LoadScenes(group, std::move(progress));

    const auto name = std::ranges::find(SceneNames, group.GroupName);
    if (name == SceneNames.end())
        throw InvalidOperation("Failed to load scene sceneLoad");
    // The position becomes the enum value: "Game" is at 1, which is Scene::Game. Listeners run
    // while IsLoading() is still true, so a LoadScene call made from one is ignored.
    OnSceneLoaded(Scene(name - SceneNames.begin()));
    Log::Info("-------- Loaded scene: {0} ----------", *name);
    SetLoadingActive(false);
}

void SceneLoader::SetLoadingActive(bool active)
{
    _isLoading = active;
    loadingScreen->SetObjectUIActive(active);
}

void SceneLoader::LoaderCallback() const
{
    Scenes::Load(SceneNames.at(size_t(_targetScene)));
}

void SceneLoader::OnUpdate()
{
    if (IsInited && _isLoading)
        loadingScreen->StepBar();
}

void SceneLoader::OnDestroy()
{
    // The loader is meant to live until the application quits, so an earlier end is logged as an
    // error.
    if (!ApplicationSystem::IsQuitting())
        Log::Error("SCENE LOADER IS DESTROYED!!!");
}

}
