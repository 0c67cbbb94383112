#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

/// Replaces the colliders of its node by one box of the model's size.
class ModelPhysicsController : public Behaviour
{
public:
    /// Leaves the box's centre where it is.
    static void FitBoxCollider(BoxCollider& box, Node& root);

    void ConfigureModelObject();
    void DestroyOldColliders();
    void CreateBoxColliders();
};
