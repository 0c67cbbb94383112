#pragma once

#include "app/Namespaces.h"
#include "app/scene_groups/SceneGroup.h"
#include "engine/Engine.h"

namespace SceneManagement
{

struct LoadingProgress
{
    Event<float> Progressed;

    void Report(float value) const { Progressed(value); }
};

/// Swaps the loaded scenes, all but the bootstrap scene, for those of a group.
class SceneGroupManager : public Object
{
public:
    /// Seconds of real time.
    static constexpr double FinalLoadingDelay = 1;
    static constexpr double DelayLoadingPerScene = 0.5;
    static constexpr double DelayToAvoidTightLop = 0.1;

    Task<> LoadScenes(SceneGroup group, LoadingProgress progress, bool reloadDupScenes = false);
    Task<> UnloadScenes();

    Event<std::string> OnSceneLoaded;
    Event<std::string> OnSceneUnloaded;
    Event<> OnSceneGroupLoaded;

private:
    SceneGroup _activeSceneGroup;
};

}
