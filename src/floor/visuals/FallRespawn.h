#pragma once

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"

/// Puts an object that has fallen out of the world back where it started.
class FallRespawn : public Behaviour
{
public:
    float fallThreshold = -10;

private:
    void OnStart() override { _respawnPosition = node->Position(); }

    void OnUpdate() override
    {
        if (node->Position().y >= fallThreshold)
            return;
        node->SetPosition(_respawnPosition);
        if (const Ref<RigidBody> body = node->Get<RigidBody>())
        {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
    }

    Vec3 _respawnPosition{0};
};
