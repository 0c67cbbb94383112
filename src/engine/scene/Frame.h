#pragma once

#include "engine/core/Event.h"

namespace engine
{

/// The places in a frame where the engine's systems do their work, in order.
enum class Phase
{
    /// After the input queue has been read: actions fire.
    Input,
    /// Pointer events reach the widgets. Start hooks, per-frame hooks, tweens and waits follow.
    Pointers,
    /// Once per physics step, after the behaviours' hooks and before the tasks that wait for the step.
    Simulate,
    /// Once per frame after the physics steps, even if there was none: bodies take their drawn poses.
    Interpolate,
    Navigation,
    /// Late hooks, end-of-frame waits and destruction follow.
    Animation,
    Cameras,
    Layout,
    Sound,
    Count
};

namespace Frame
{
const Event<>& On(Phase phase);
}

}
