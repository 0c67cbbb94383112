#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine
{

/// The finger that the mouse stands in for while its left button is down and the cursor is not locked.
inline constexpr int MouseFinger = -1;

/// A finger on the screen. It is listed for the last time in the frame in which it ended.
struct Touch
{
    int finger;
    Vec2 position;
    Vec2 startPosition;
    /// The movement in this frame.
    Vec2 delta;
    bool began;
    bool ended;
};

enum class CursorMode
{
    Free,
    /// Shown, and kept inside the window.
    Confined,
    /// Hidden, and reporting movement only.
    Locked
};

/// The state of the input devices in this frame.
namespace Input
{

/// Queues an event for the next frame. The window, a test and the playtests all come in through here.
void Push(InputEvent event);
/// This frame's events in order, with touches made from the mouse among them.
const std::vector<InputEvent>& Events();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// WASD and the arrow keys: x to the right and y forward, each -1, 0 or 1.
Vec2 MoveAxes();

const std::vector<Touch>& Touches();
Vec2 MousePosition();
Vec2 MouseDelta();
float Wheel();

CursorMode Cursor();
void SetCursor(CursorMode mode);

/// While a text field takes the keyboard, keys show up in Events() only.
bool IsTyping();
void SetTyping(bool typing);

namespace detail
{
void ReadQueue();
}

}

}
