/*
 * Passes the chosen scene to the scene loader when the button on this node is clicked.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/refs/SceneLoaderRef.h"
#include "app/scene_groups/SceneLoader.h"
#include "engine/widgets/controls/Button.h"

namespace SceneManagement
{

/// Makes the button on its node load a scene group.
class ButtonLoadSceneGroup : public Behaviour
{
public:
    void Construct(SceneLoaderRef& sceneLoader) { _sceneLoader = &sceneLoader; }
    // The loader is looked up at the click, so it may register after Construct; Construct itself
    // must have run by then.
    void LoadSceneGroup() { _sceneLoader->Value().Load(sceneGroupLoad); }

    SceneLoader::Scene sceneGroupLoad = SceneLoader::Scene::Menu;

private:
    void OnCreate() override { node->Require<Button>().OnClick.Subscribe(this, &ButtonLoadSceneGroup::LoadSceneGroup); }

    SceneLoaderRef* _sceneLoader = nullptr;
};

}
