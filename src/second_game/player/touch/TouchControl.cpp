#include "second_game/player/touch/TouchControl.h"

namespace Quendal
{

void TouchControl::OnCreate()
{
    const PointerTarget& target = node->GetOrAdd<PointerTarget>();
    target.OnDown.Subscribe(this, [this](const PointerEvent& event) {
        if (_finger)
            return;
        _finger = event.finger;
        OnPointerDown(event);
    });
    target.OnDrag.Subscribe(this, [this](const PointerEvent& event) {
        if (_finger == event.finger)
            OnDrag(event);
    });
    target.OnUp.Subscribe(this, [this](const PointerEvent& event) {
        if (_finger != event.finger)
            return;
        _finger.reset();
        OnPointerUp();
    });
}

void TouchControl::OnDisable()
{
    if (std::exchange(_finger, {}))
        OnPointerUp();
}

void TouchControl::SetValue(Vec2 value)
{
    HorizontalValue = value.x;
    VerticalValue = value.y;
}

}
