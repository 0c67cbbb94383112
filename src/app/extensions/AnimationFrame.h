#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace AnimationFrame
{

/// Jumps to a point, in 0..1, of the state that is playing.
inline void SetFrame(Animator& animator, float length)
{
    animator.SetNormalizedTime(Clamp01(length));
}

inline void SetRandomFrame(Animator& animator)
{
    SetFrame(animator, Random::Value());
}

}
