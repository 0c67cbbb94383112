#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Widget.h"
#include "second_game/player/touch/TouchControl.h"

namespace Quendal
{

/// The on-screen stick for walking. Its two values run from -1 to 1.
class SimpleJoystick final : public TouchControl, public Singleton<SimpleJoystick>
{
public:
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerDown(const PointerEvent& event) override;
    void Hide(bool isHidden);

    float MovementRange = 50;
    bool HideOnRelease = false;
    /// With both, the base jumps to the finger and is dragged along beyond the range.
    bool MoveBase = true;
    bool SnapsToFinger = true;
    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
    Ref<Image> JoystickBase;
    Ref<Image> Stick;

private:
    void OnCreate() override;

    Ref<Widget> _baseTransform;
    Ref<Widget> _stickTransform;
    Vec2 _initialStickPosition{0};
    /// The middle of the stick's range.
    Vec2 _intermediateStickPosition{0};
    Vec2 _initialBasePosition{0};
    float _oneOverMovementRange = 0;
};

}
