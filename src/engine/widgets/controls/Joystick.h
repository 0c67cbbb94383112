#pragma once

#include "engine/widgets/controls/Control.h"

namespace engine
{

/// A stick that leans from the middle of its widget towards the finger on it.
class Joystick final : public Control
{
public:
    /// At most 1 long; zero while nobody touches it.
    Vec2 Direction() const { return _direction; }

    /// How far the knob travels, in canvas units.
    float travel = 64;
    Ref<Widget> knob;

private:
    void OnAttach() override;
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnRelease() override { Lean({}); }
    void Lean(Vec2 direction);

    Vec2 _direction;
};

}
