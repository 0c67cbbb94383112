#pragma once

#include <string>

namespace engine
{

/// Keys by their place on the keyboard, and the mouse buttons. Letters, digits and function keys are in order.
enum class Key
{
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, Home, End,
    Space, Enter, Escape, Tab, Backspace, Delete, Backquote, Minus, Equals, Period, Comma,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
    MouseLeft, MouseRight, MouseMiddle,
    Count
    // clang-format on
};

/// What a player would call it: "E", "7", "Tab".
std::string KeyName(Key key);

}
