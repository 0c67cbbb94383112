/*
 * Replaces the loaded scenes by those of a group. LoadScenes first waits for UnloadScenes, then
 * loads one scene after another and reports progress, and last picks the active scene and
 * announces the group.
 */
#include "app/scene_groups/SceneGroupManager.h"

#include "app/scene_groups/AsyncOperationGroup.h"
#include "app/startup/Bootstrapper.h"
#include "engine/platform/Assets.h"

namespace SceneManagement
{

Task<> SceneGroupManager::LoadScenes(SceneGroup group, LoadingProgress progress, bool reloadDupScenes)
{
    _activeSceneGroup = group;
    co_await UnloadScenes();

    // Taken after the unload, so it names just the scenes that stayed loaded.
    std::vector<std::string> present;
    for (const Ref<Scene>& scene : Scenes::Loaded())
        present.push_back(scene->Name());
    for (size_t i = 0; i < group.Scenes.size(); ++i)
    {
        const std::string& name = group.Scenes[i].Name;
        if (!reloadDupScenes && std::ranges::count(present, name) > 0)
            continue;
        const auto operation = Scenes::Load(name, LoadMode::Additive);
        if (!operation)
            throw InvalidOperation("There is no scene " + name);
        co_await AsyncOperationExtensions::AsTask(operation);
        // A skipped scene makes no report but counts in the total: if the second of four is
        // skipped, the reports are 0.25, 0.75 and 1.
        progress.Report(float(i + 1) / float(group.Scenes.size()));
        co_await RealSeconds(DelayLoadingPerScene);
        OnSceneLoaded(name);
    }

    // The scene can be found only once it is loaded, hence after the loop. If none is found, the
    // active scene stays as it is.
    if (const Ref<Scene> action = Scenes::Find(group.FindSceneNameByType(SceneType::ActionScene).value_or("")))
        Scenes::SetActive(*action);
    co_await RealSeconds(FinalLoadingDelay);
    OnSceneGroupLoaded();
}

Task<> SceneGroupManager::UnloadScenes()
{
    AsyncOperationGroup unloads;
    const std::vector<Ref<Scene>> loaded = Scenes::Loaded();
    // Index 0 is not unloaded. The signed size makes an empty list start at -1, which skips the
    // loop.
    for (auto i = std::ssize(loaded) - 1; i > 0; --i)
    {
        const std::string name = loaded[i]->Name();
        const auto operation = name == Bootstrapper::BootstrapperSceneName ? nullptr : Scenes::Unload(name);
        if (!operation)
            continue;
        unloads.Operations.push_back(operation);
        OnSceneUnloaded(name);
    }
    // The unloads run side by side and are polled together; with none started, IsDone is true at
    // once.
    while (!unloads.IsDone())
        co_await RealSeconds(DelayToAvoidTightLop);
    Assets::ReleaseUnused();
}

}
