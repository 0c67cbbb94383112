/*
 * Assembles the lasting scene by giving services child nodes of their own and wiring them
 * together. The order follows the references: the loading screen is built before the sign-in
 * screen that needs it, and the pause before the ad card. Bootstrapper finally receives the list
 * of nodes to initialise.
 */
#include "scenes/bootstrap/BootstrapScene.h"

#include "app/analytics/AnalyticsSystem.h"
#include "app/scene_groups/LoadingScreen.h"
#include "app/scene_groups/SceneLoader.h"
#include "app/services/PushNotification.h"
#include "app/startup/ApplicationSystem.h"
#include "app/startup/Bootstrapper.h"
#include "floor/input/InputActionSystem.h"
#include "scenes/BasicInstaller.h"
#include "scenes/bootstrap/AdView.h"
#include "scenes/bootstrap/LoadingView.h"
#include "scenes/bootstrap/PauseView.h"
#include "scenes/bootstrap/SignInScreen.h"
#include "scenes/tutorial/TutorialScene.h"

template <class Service>
static Node& AddService(Node& root)
{
    // Names the child after the service's type and returns the node, not the component, because
    // Bootstrapper's list is made of nodes.
    return *root.Child(TypeOf<Service>.Name()).template Add<Service>().node;
}

void BuildBootstrapScene(Node& root)
{
    AddService<BasicInstaller>(root);

    auto& loader = root.Child("SceneLoader").Add<SceneLoader>();
    loader.loadingScreen = BuildLoadingScreen(root);
    // Both names must be registered as scenes, which RegisterScenes does.
    loader.sceneGroups = {{"Game", {{"Store", SceneType::ActionScene}, {"HUD", SceneType::HUD}}}};

    BuildAdCard(root, BuildPause(root));

    Node& analytics = AddService<AnalyticsSystem>(root);
    // The builder does nothing, so this prefab yields an empty node.
    analytics.Require<AnalyticsSystem>().attributionPrefab = {"Attribution", [](Node&) {}};

    // The sign-in comes last: it waits for the player, and analytics must be there to hear of it.
    root.Child("Bootstrapper").Add<Bootstrapper>().initServices = {
        AddService<ApplicationSystem>(root),
        AddService<PushNotification>(root),
        AddService<InputActionSystem>(root),
        BuildPointerSystem(root),
        analytics,
        BuildSignInScreen(root, *loader.loadingScreen->objectUI),
    };
}
