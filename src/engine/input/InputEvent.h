#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <variant>

namespace engine
{

enum class TouchPhase
{
    Down,
    Move,
    Up
};

/// Positions are screen pixels from the bottom-left corner.
struct TouchEvent
{
    TouchPhase phase;
    int finger;
    Vec2 position;
};

/// A key or a mouse button. The keyboard's auto-repeat sends further downs.
struct KeyEvent
{
    Key key;
    bool isDown;
};

struct MouseMoveEvent
{
    Vec2 position;
    /// The movement, which goes on while the cursor is locked.
    Vec2 delta;
};

/// In notches; positive is away from the player.
struct WheelEvent
{
    float notches;
};

/// Typed characters, in UTF-8.
struct TextEvent
{
    std::string text;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, MouseMoveEvent, WheelEvent, TextEvent>;

}
