/*
 * Declares the entry point for changing scene groups. Callers name a scene or an index; both end
 * in LoadScene, which turns a request away while a load runs.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/scene_groups/SceneGroupManager.h"

class SceneLoaderRef;

namespace SceneManagement
{

/// Loads scene groups behind the loading screen.
class SceneLoader : public Behaviour
{
public:
    // The values serve as indices into sceneGroups.
    enum class Scene
    {
        Menu,
        Game
    };

    void Construct(SceneLoaderRef& sceneLoaderRef);

    /// These three do nothing while a load runs.
    void LoadScene(int sceneIndex);
    void Load(int sceneIndex) { LoadScene(sceneIndex); }
    void Load(Scene targetScene) { LoadScene(int(targetScene)); }
    // Starts the load without waiting for it. It does not look at the busy flag; LoadScene does
    // that before calling.
    void LoadSceneGroupAsync(int sceneIndex) { LoadSceneGroup(sceneIndex); }
    Task<> LoadSceneGroup(int index);

    bool IsLoading() const { return _isLoading; }
    void SetLoadingActive(bool active);
    void InitSceneGroups(std::vector<SceneGroup> groups) { sceneGroups = std::move(groups); }
    void LoaderCallback() const;

    Event<Scene> OnSceneLoaded;
    Ref<LoadingScreen> loadingScreen;
    // Must be in the order of Scene: Load(Scene::Game) takes the group at index 1.
    std::vector<SceneGroup> sceneGroups;
    bool IsInited = false;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Initialize();

    SceneGroupManager _sceneGroupManager;
    Scene _targetScene = Scene::Menu;
    bool _isLoading = false;
};

}
