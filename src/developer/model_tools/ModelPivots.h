#pragma once

#include "developer/model_tools/ModelPhysicsController.h"

/// Reports the pivots of a model, in its node's space, and centres it on its box collider.
class ModelPivots : public Behaviour
{
public:
    /// These two log an error when they come back empty.
    Ref<Node> ModelGeometryRoot() const;
    Ref<::ModelPhysicsController> ModelPhysicsController() const;

    /// In the world.
    Bounds GetCombinedBounds() const;
    Vec3 GetCenterPivot() const;
    Vec3 GetGroundPivot() const;
    void AlignModelToColliderCenter();
};
