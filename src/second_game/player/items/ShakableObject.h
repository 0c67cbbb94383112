/*
 * Swings an object around its starting position with a sine that fades out.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace Quendal
{

/// Wobbles when told to.
class ShakableObject final : public Behaviour
{
public:
    void Shake() { amount = Random::Chance(0.5f) ? 0.1f : -0.1f; }

    float speed = 12;
    float amount = 0;
    Vec3 startingPos{0};

private:
    void OnCreate() override { startingPos = node->Position(); }

    void OnUpdate() override
    {
        if (amount == 0)
            return;
        // Computed from startingPos each time, so offsets do not add up. Once shaken, the object
        // is held to that point, and moving it means changing startingPos as well.
        node->SetPosition(startingPos + Vec3(1, 0.5f, 1) * amount * float(std::sin(Time::Now() * speed)));
        // Fades per frame: after 28 frames about half is left, just under half a second at 60
        // frames per second.
        amount *= 0.975f;
    }
};

}
