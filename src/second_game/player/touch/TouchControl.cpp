/*
 * Passes pointer events on to the derived control and counts the fingers on it, so that switching
 * it off can stand in for a missed release.
 */
#include "second_game/player/touch/TouchControl.h"

namespace Quendal
{

void TouchControl::OnCreate()
{
    const PointerTarget& target = node->GetOrAdd<PointerTarget>();
    target.OnDown.Subscribe(this, [this](const PointerEvent& event) {
        ++_fingersDown;
        OnPointerDown(event);
    });
    target.OnDrag.Subscribe(this, [this](const PointerEvent& event) { OnDrag(event); });
    target.OnUp.Subscribe(this, [this](const PointerEvent&) {
        // Kept at zero or above, since OnDisable may have cleared the count before a late release
        // arrives.
        _fingersDown = std::max(_fingersDown - 1, 0);
        OnPointerUp();
    });
}

void TouchControl::OnDisable()
{
    if (std::exchange(_fingersDown, 0) > 0)
        OnPointerUp();
}

void TouchControl::SetValue(Vec2 value)
{
    HorizontalValue = value.x;
    VerticalValue = value.y;
}

}
