#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

/// Every input action of the store floor, with its keys. The HUD's buttons press the same actions.
struct GameActions
{
    static GameActions& Instance();

    void Enable();

    /// The movement keys: x to the right, y forward.
    static Vec2 MoveAction() { return Input::MoveAxes(); }

    InputAction JumpAction{Key::Space};
    InputAction SprintAction{Key::LeftShift, Key::RightShift};
    InputAction interactionButton{Key::E};
    InputAction moveOrPlaceObject{Key::F};
    InputAction dropObject{Key::G};
    InputAction openBox{Key::Q};
    InputAction openShop{Key::B};
    // For what is being moved.
    InputAction rotateLeft{Key::Z};
    InputAction rotateRight{Key::X, Key::R};
    InputAction sellObject{Key::Delete};
};
