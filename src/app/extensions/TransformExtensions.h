#pragma once

#include "engine/Engine.h"

namespace TransformExtensions
{

/// Scales the node by the factor `newScale` over `timeScale` seconds of game time. It runs on `runner`, and ends early
/// when the runner's node is switched off.
inline Routine ScaleLerpTo([[maybe_unused]] Ref<Behaviour> runner, Ref<Node> transform, float newScale, float timeScale)
{
    const Vec3 start = transform->LocalScale();
    for (float time = 0; time < timeScale;)
    {
        time += Time::Delta();
        transform->SetLocalScale(start * std::lerp(1.0f, newScale, Clamp01(time / timeScale)));
        co_await NextFrame();
    }
}

}
