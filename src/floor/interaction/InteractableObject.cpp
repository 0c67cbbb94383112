/*
 * Switches an object between being in someone's hands and being part of the world: OnTake and
 * OnRelease change IsTaken and the collision together, and Discard removes the object for good.
 */
#include "floor/interaction/InteractableObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "floor/selection/ResponsiveSelectableObject.h"

namespace Systems::InteractionSystem
{

void InteractableObject::OnTake()
{
    IsTaken = true;
    EnableCollision(false);
}

void InteractableObject::OnRelease()
{
    IsTaken = false;
    EnableCollision(true);
}

void InteractableObject::EnableCollision(bool value)
{
    node->Require<Collider>().SetEnabled(value);
    node->Require<RigidBody>().SetKinematic(!value);
    node->Require<ResponsiveSelectableObject>().SetEnabled(value);
}

void InteractableObject::Discard()
{
    // Turns a second call away, so that OnDiscarded is not raised again for the same object.
    if (node->IsDoomed())
        return;
    node->Destroy();
    OnDiscarded();
}

}
