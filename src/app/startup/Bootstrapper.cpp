/*
 * Brings the program up in a fixed order and then opens the first scene. Init notes which scene
 * was asked for and loads the bootstrap scene; Start then waits for the online layer, the listed
 * services, the scene loader and the save, one after another. InitializeSceneLoader comes last
 * because it uses the loader.
 */
#include "app/startup/Bootstrapper.h"

#include "app/refs/SceneLoaderRef.h"
#include "app/save/SaveLoadService.h"
#include "app/scene_groups/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "online/Online.h"

namespace Architecture
{

void Bootstrapper::Init(std::string firstScene)
{
    *_isNotBootstrapperScene = firstScene != BootstrapperSceneName;
    *_currentlySceneName = std::move(firstScene);
    Scenes::Load(BootstrapperSceneName);
}

void Bootstrapper::Construct(SceneLoaderRef& sceneLoaderRef, SaveLoadService& saveLoadService)
{
    _sceneLoaderRef = &sceneLoaderRef;
    _saveLoadService = &saveLoadService;
}

Routine Bootstrapper::Start()
{
    *IsProductionBuild = isProductionBuild;
    co_await InitOnlineServices();
    co_await InitServices();
    co_await _sceneLoaderRef->WhenInitialized();
    co_await _saveLoadService->WhenInited();
    InitializeSceneLoader();
}

Routine Bootstrapper::InitOnlineServices()
{
    // A failed initialisation has ended too: the services that need the layer see that it is not up.
    const Task<> request = isProductionBuild ? online::Initialize() : online::Initialize(env_name);
    // The lambda refers to the local request, which lives on in this coroutine until the wait is
    // over.
    co_await WaitUntil([&] { return request.IsDone(); });
}

Routine Bootstrapper::InitServices()
{
    // One at a time in list order, so a service may rely on those before it.
    for (const Ref<Node>& serviceObject : initServices)
        co_await InitService(*serviceObject).Initialize();
}

IInitializable& Bootstrapper::InitService(const Node& serviceObject)
{
    const Ref<IInitializable> service = serviceObject.Get<IInitializable>();
    if (!service)
        throw InvalidOperation("Initializable is Null: " + serviceObject.name);
    return *service;
}

void Bootstrapper::InitializeSceneLoader()
{
    // A start from the bootstrap scene loads group 0. Another scene is opened beside the bootstrap
    // scene, without a group.
    if (!*_isNotBootstrapperScene)
        return _sceneLoaderRef->Value().LoadScene(0);

    // A scene can be made active only once it is loaded, hence the wait for OnDone.
    if (const auto load = Scenes::Load(*_currentlySceneName, LoadMode::Additive))
        load->OnDone.Subscribe(this, [] { Scenes::SetActive(*Scenes::Find(*_currentlySceneName)); });
    // No group load runs on this path, so the loading screen is hidden here.
    _sceneLoaderRef->Value().SetLoadingActive(false);
}

}
