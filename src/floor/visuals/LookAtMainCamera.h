/*
 * On every enable, points the constraint at the node of the current main camera.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/render/Camera.h"

/// Keeps an object facing the player.
class LookAtMainCamera : public Behaviour
{
public:
    void ResetTheSource()
    {
        // Without a main camera the earlier target stays.
        if (const Ref<Camera> camera = Camera::Main())
            constraint->target = camera->node;
    }

    Ref<LookAtConstraint> constraint;

private:
    void OnEnable() override { ResetTheSource(); }
};
