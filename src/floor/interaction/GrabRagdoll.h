#pragma once

#include "engine/Engine.h"

class RagdollController;

/// Carries a fallen character in front of the camera, and throws it.
class GrabRagdoll
{
public:
    bool IsCarrying() const { return bool(carryingRagdoll); }
    bool TryGrab(Ref<RagdollController> ragdoll);
    /// For every physics step.
    void UpdateCarry();
    void Release(bool shouldThrow);

    float carryDistance = 1.5f;
    float throwForce = 10;
    /// Where the hips are held, in the camera's space.
    Vec3 positionOffset{0, -0.5f, 1.5f};

private:
    void Grab(RagdollController& ragdoll);

    Ref<Node> carryAnchor;
    Ref<Node> playerCamera;
    Ref<RagdollController> carryingRagdoll;
};
