#pragma once

#include "engine/Engine.h"

/// Glides the virtual camera, on whose node it sits, to a point of view and keeps it there.
class CameraFollow : public Behaviour, public Singleton<CameraFollow>
{
public:
    /// Glides per second.
    static constexpr float Speed = 2.5f;

    /// An empty target sends the camera to its default position.
    static void SetTarget(Ref<Node> target);

    Ref<Node> defaultPositionCamera;

private:
    void OnCreate() override { BecomeInstance(); }
    Routine Follow(Ref<Node> target);

    Routine _smoothTransitionTarget;
};
