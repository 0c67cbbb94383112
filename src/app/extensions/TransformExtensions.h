#pragma once

#include "engine/Engine.h"

namespace TransformExtensions
{

/// Scales the node by the factor `newScale` over `timeScale` seconds.
inline Task<> ScaleLerpTo(Ref<Node> transform, float newScale, float timeScale)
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
