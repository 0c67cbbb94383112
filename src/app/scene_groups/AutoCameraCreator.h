#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace SceneManagement
{

/// Keeps a camera on its node while it is enabled.
class AutoCameraCreator : public Behaviour
{
    void OnEnable() override { node->GetOrAdd<Camera>(); }

    void OnDisable() override
    {
        if (const Ref<Camera> camera = node->Get<Camera>())
            camera->Remove();
    }
};

}
