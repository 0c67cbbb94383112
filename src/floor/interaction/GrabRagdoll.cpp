/*
 * Holds a ragdoll by its main body and steers it by velocity rather than by parenting it. Grab
 * makes the body float and damps it, UpdateCarry chases an anchor under the camera, and Release
 * ends both, with an impulse if it is a throw.
 */
#include "floor/interaction/GrabRagdoll.h"

#include "characters/ragdoll/RagdollController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

bool GrabRagdoll::TryGrab(Ref<RagdollController> ragdoll)
{
    if (ragdoll)
        Grab(*ragdoll);
    return bool(ragdoll);
}

void GrabRagdoll::Grab(RagdollController& ragdoll)
{
    // Made once, on the first grab, so a later change to positionOffset does not move it.
    if (!carryAnchor)
    {
        playerCamera = Camera::Main()->node;
        carryAnchor = playerCamera->Child("CarryAnchor").SetLocalPosition(positionOffset);
    }
    carryingRagdoll = ragdoll;
    ragdoll.SetIsBeingCarried(true);

    RigidBody& body = ragdoll.MainRigidbody().SetKinematic(false);
    body.useGravity = false;
    body.drag = body.angularDrag = 10;
}

void GrabRagdoll::UpdateCarry()
{
    constexpr float Stiffness = 10;
    if (!IsCarrying())
        return;
    RigidBody& body = carryingRagdoll->MainRigidbody();
    // The speed grows with the gap: 0.2 off the anchor gives 2, 0.02 gives 0.2, so the body slows
    // down as it arrives.
    body.SetVelocity((carryAnchor->Position() - body.node->Position()) * Stiffness);
}

void GrabRagdoll::Release(bool shouldThrow)
{
    if (!IsCarrying())
        return;
    carryingRagdoll->SetIsBeingCarried(false);
    RigidBody& body = std::exchange(carryingRagdoll, nullptr)->MainRigidbody();
    if (shouldThrow)
        body.AddImpulse(playerCamera->Forward() * throwForce);
    body.useGravity = true;
    body.drag = 0;
    body.angularDrag = 0.05f;
}
