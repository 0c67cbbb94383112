/*
 * Reports finger movement for looking around, and lets it fade after the release if
 * PreserveInertia is set. Unlike the joystick it gives the movement since the last event, not a
 * position.
 */
#include "second_game/player/touch/Touchpad.h"

namespace Quendal
{

void Touchpad::OnCreate()
{
    TouchControl::OnCreate();
    BecomeInstance();
}

void Touchpad::OnPointerDown(const PointerEvent& event)
{
    _isCurrentlyTweaking = true;
    OnDrag(event);
}

void Touchpad::OnDrag(const PointerEvent& event)
{
    if (LetsThrough(ControlMoveAxis, ControlMovementDirection::Horizontal))
        HorizontalValue = event.delta.x;
    if (LetsThrough(ControlMoveAxis, ControlMovementDirection::Vertical))
        VerticalValue = event.delta.y;
    _lastDragFrameNumber = Time::FrameCount();
}

void Touchpad::OnPointerUp()
{
    _isCurrentlyTweaking = false;
    if (!PreserveInertia)
        SetValue({0, 0});
}

void Touchpad::OnUpdate()
{
    // A resting finger sends no drags, so its last movement would go on turning the view. After a
    // drag in frame 100 the values are cleared in frame 103.
    if (_isCurrentlyTweaking && _lastDragFrameNumber < Time::FrameCount() - 2)
        SetValue({0, 0});
    else if (!_isCurrentlyTweaking && PreserveInertia)
        SetValue(Lerp(Value(), Vec2(0), Friction * Time::Delta()));
}

}
