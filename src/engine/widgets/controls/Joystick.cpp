/*
 * Turns the finger's offset from the widget's middle into a direction and moves the knob to match.
 */
#include "engine/widgets/controls/Joystick.h"

namespace engine
{

void Joystick::OnAttach()
{
    Control::OnAttach();
    FollowDrags();
}

void Joystick::OnDrag(const PointerEvent& event)
{
    const Vec2 lean = (widget->ScreenToLocal(event.position) - widget->LocalRect().Center()) / travel;
    // With a travel of 64, a finger 128 units to the right gives (2, 0), shortened to (1, 0).
    if (IsFinite(Vec3(lean, 0)))
        Lean(lean / std::max(glm::length(lean), 1.0f));
}

void Joystick::Lean(Vec2 direction)
{
    _direction = direction;
    if (knob)
        knob->SetAnchoredPosition(direction * travel);
}

}
