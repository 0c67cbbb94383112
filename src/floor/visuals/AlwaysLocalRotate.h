#pragma once

#include "engine/Engine.h"

/// Spins its node about its own axes.
class AlwaysLocalRotate : public Behaviour
{
public:
    bool rotateX = false, rotateY = false, rotateZ = false;
    /// Degrees per second.
    float speed = 0;

private:
    void OnUpdate() override { node->Rotate(Vec3(rotateX, rotateY, rotateZ) * speed * Time::Delta()); }
};
