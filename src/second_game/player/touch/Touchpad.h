#pragma once

#include "engine/Engine.h"
#include "engine/widgets/PointerTarget.h"
#include "second_game/player/touch/TouchControl.h"

namespace Quendal
{

/// The surface for looking around. Its two values are the last drag, in pixels.
class Touchpad final : public TouchControl, public Singleton<Touchpad>
{
public:
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerDown(const PointerEvent& event) override;

    bool PreserveInertia = true;
    float Friction = 3;
    ControlMovementDirection ControlMoveAxis = ControlMovementDirection::Both;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::int64_t _lastDragFrameNumber = 0;
    bool _isCurrentlyTweaking = false;
};

}
