#pragma once

#include "app/Namespaces.h"
#include "app/startup/IInitializable.h"
#include "engine/Engine.h"

class SceneLoaderRef;

namespace Architecture
{

/// Drives the start: the online services, then the start-up services in order, then the first scene group.
class Bootstrapper : public Behaviour
{
public:
    static constexpr const char* BootstrapperSceneName = "Bootstrapper";

    /// Begins a run. Whichever scene is asked for, the way there leads through the bootstrap scene.
    static void Init(std::string firstScene = BootstrapperSceneName);
    static inline RunLocal<bool> IsProductionBuild;

    void Construct(SceneLoaderRef& sceneLoaderRef, SaveLoadService& saveLoadService);

    /// Each carries an IInitializable.
    std::vector<Ref<Node>> initServices;
    bool isProductionBuild = false;
    std::string env_name = "development";

private:
    void OnStart() override { Start(); }

    Routine Start();
    Routine InitOnlineServices();
    Routine InitServices();
    static IInitializable& InitService(const Node& serviceObject);
    void InitializeSceneLoader();

    static inline RunLocal<std::string> _currentlySceneName;
    static inline RunLocal<bool> _isNotBootstrapperScene;

    SceneLoaderRef* _sceneLoaderRef = nullptr;
    SaveLoadService* _saveLoadService = nullptr;
};

}
