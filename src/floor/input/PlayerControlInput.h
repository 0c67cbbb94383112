#pragma once

#include "engine/Engine.h"

namespace engine
{
class Joystick;
}
class FixedTouchField;

/// Feeds the joystick, the keys and the look area to the player. Its node also carries the controls' UIFadeController.
class PlayerControlInput : public Behaviour
{
public:
    Ref<Joystick> LeftJoystick;
    Ref<FixedTouchField> RightFixedTouchField;

private:
    void OnUpdate() override;
    void OnDisable() override;
};
