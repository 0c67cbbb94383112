/*
 * Turns a finger's position into a walking direction. A press sets the middle of the range, each
 * drag measures the lean from that middle, and a release puts everything back and zeroes the
 * values. TouchControl delivers these three events.
 */
#include "second_game/player/touch/SimpleJoystick.h"

namespace Quendal
{

void SimpleJoystick::OnCreate()
{
    TouchControl::OnCreate();
    BecomeInstance();
    _baseTransform = JoystickBase->widget;
    _stickTransform = Stick->widget;
    _initialBasePosition = _baseTransform->AnchoredPosition();
    _initialStickPosition = _stickTransform->AnchoredPosition();
    _oneOverMovementRange = 1 / MovementRange;
    // Brings the stick to rest, hidden if so configured. The initial positions must be read before
    // this, because it writes them back.
    OnPointerUp();
}

void SimpleJoystick::Hide(bool isHidden)
{
    JoystickBase->node->SetActive(!isHidden);
    Stick->node->SetActive(!isHidden);
}

void SimpleJoystick::OnPointerDown(const PointerEvent& event)
{
    if (HideOnRelease)
        Hide(false);
    if (!SnapsToFinger)
        return OnDrag(event);
    _baseTransform->SetScreenPosition(event.position);
    // The middle moves to the finger, so a press by itself gives no lean.
    _intermediateStickPosition = _stickTransform->SetScreenPosition(event.position).AnchoredPosition();
}

void SimpleJoystick::OnDrag(const PointerEvent& event)
{
    // Placing the stick on the finger converts the screen point to anchored coordinates; the final
    // position is set further down.
    Vec2 lean = _stickTransform->SetScreenPosition(event.position).AnchoredPosition() - _intermediateStickPosition;
    if (!LetsThrough(JoystickMoveAxis, ControlMovementDirection::Horizontal))
        lean.x = 0;
    if (!LetsThrough(JoystickMoveAxis, ControlMovementDirection::Vertical))
        lean.y = 0;

    // With a range of 50, a lean of (80, 0) has an excess of (30, 0) and is cut to (50, 0), which
    // gives the value 1. If the base follows, the middle moves by 30 too, so turning back takes
    // effect at once.
    const Vec2 excess = Normalized(lean) * std::max(glm::length(lean) - MovementRange, 0.0f);
    lean -= excess;
    if (MoveBase && SnapsToFinger)
    {
        _baseTransform->SetAnchoredPosition(_baseTransform->AnchoredPosition() + excess);
        _intermediateStickPosition += excess;
    }
    _stickTransform->SetAnchoredPosition(_intermediateStickPosition + lean);
    SetValue(glm::clamp(lean * _oneOverMovementRange, -1.0f, 1.0f));
}

void SimpleJoystick::OnPointerUp()
{
    _baseTransform->SetAnchoredPosition(_initialBasePosition);
    _stickTransform->SetAnchoredPosition(_initialStickPosition);
    _intermediateStickPosition = _initialStickPosition;
    SetValue({0, 0});
    if (HideOnRelease)
        Hide(true);
}

}
