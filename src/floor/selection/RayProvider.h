#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace Systems::SelectionSystem
{

class IRayProvider
{
public:
    virtual ~IRayProvider() = default;

    virtual Ray CreateRay() = 0;
};

/// The ray through the middle of the screen. Without a camera it has no direction, and so hits nothing.
class CenterScreenRayProvider : public IRayProvider
{
public:
    Ray CreateRay() override
    {
        const Ref<Camera> camera = Camera::Main();
        return camera ? camera->CenterRay() : Ray{Vec3(0), Vec3(0)};
    }
};

}
