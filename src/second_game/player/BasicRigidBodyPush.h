/*
 * Subscribes to the character collider's hits and turns them into impulses, provided canPush is on
 * and the body is loose and in pushLayers.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/RigidBody.h"

namespace Quendal
{

/// Shoves the loose things that the player walks into.
class BasicRigidBodyPush final : public Behaviour
{
public:
    void PushRigidBodies(const CharacterHit& hit) const
    {
        const Ref<RigidBody> body = hit.collider->Body();
        // Keeps the player from kicking away what is underfoot: a direction with a y of -0.5
        // counts as stepping on, -0.1 as walking into.
        const bool isSteppingOnto = hit.moveDirection.y < -0.3f;
        if (body && !body->IsKinematic() && pushLayers.Has(body->node->GetLayer()) && !isSteppingOnto)
            body->AddImpulse(Flat(hit.moveDirection) * strength);
    }

    LayerMask pushLayers;
    bool canPush = false;
    float strength = 1.1f;

private:
    void OnCreate() override
    {
        node->Require<CharacterCollider>().OnHit.Subscribe(this, [this](const CharacterHit& hit) {
            if (canPush)
                PushRigidBodies(hit);
        });
    }
};

}
