#include "engine/platform/detail/InputTranslator.h"

namespace engine::detail
{

namespace
{

constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {{SDL_SCANCODE_0, Key::Digit0},
                                                      {SDL_SCANCODE_KP_0, Key::Digit0},
                                                      {SDL_SCANCODE_UP, Key::Up},
                                                      {SDL_SCANCODE_DOWN, Key::Down},
                                                      {SDL_SCANCODE_LEFT, Key::Left},
                                                      {SDL_SCANCODE_RIGHT, Key::Right},
                                                      {SDL_SCANCODE_HOME, Key::Home},
                                                      {SDL_SCANCODE_END, Key::End},
                                                      {SDL_SCANCODE_SPACE, Key::Space},
                                                      {SDL_SCANCODE_RETURN, Key::Enter},
                                                      {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                      {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                      {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                      {SDL_SCANCODE_TAB, Key::Tab},
                                                      {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                      {SDL_SCANCODE_DELETE, Key::Delete},
                                                      {SDL_SCANCODE_GRAVE, Key::Backquote},
                                                      {SDL_SCANCODE_MINUS, Key::Minus},
                                                      {SDL_SCANCODE_EQUALS, Key::Equals},
                                                      {SDL_SCANCODE_PERIOD, Key::Period},
                                                      {SDL_SCANCODE_KP_PERIOD, Key::Period},
                                                      {SDL_SCANCODE_COMMA, Key::Comma},
                                                      {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                      {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                      {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                      {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                      {SDL_SCANCODE_LALT, Key::LeftAlt}};

/// Keys that are in order on both sides: SDL's first and last, and our first.
constexpr std::tuple<SDL_Scancode, SDL_Scancode, Key> KeyRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
                                                                   {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
                                                                   {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Digit1},
                                                                   {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1}};

std::optional<InputEvent> KeyboardEvent(SDL_Scancode code, bool isDown)
{
    for (const auto& [first, last, key] : KeyRuns)
        if (code >= first && code <= last)
            return KeyEvent{Key(int(key) + code - first), isDown};
    for (const auto& [named, key] : NamedKeys)
        if (code == named)
            return KeyEvent{key, isDown};
    return {};
}

std::optional<InputEvent> ButtonEvent(Uint8 button, bool isDown)
{
    constexpr Key Buttons[] = {Key::MouseLeft, Key::MouseMiddle, Key::MouseRight};
    if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_RIGHT)
        return {};
    return KeyEvent{Buttons[button - SDL_BUTTON_LEFT], isDown};
}

}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, Vec2 size, float pixelDensity)
{
    const auto touch = [&](TouchPhase phase) {
        return TouchEvent{phase, NumberOf(event.tfinger), Vec2(event.tfinger.x, 1 - event.tfinger.y) * size};
    };
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return KeyboardEvent(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return ButtonEvent(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION:
        return MouseMoveEvent{Vec2(event.motion.x, -event.motion.y) * pixelDensity + Vec2(0, size.y),
                              Vec2(event.motion.xrel, -event.motion.yrel) * pixelDensity};
    case SDL_MOUSEWHEEL:
        return WheelEvent{event.wheel.preciseY};
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    case SDL_FINGERDOWN:
        return touch(TouchPhase::Down);
    case SDL_FINGERMOTION:
        return touch(TouchPhase::Move);
    case SDL_FINGERUP:
        return touch(TouchPhase::Up);
    default:
        return {};
    }
}

int InputTranslator::NumberOf(const SDL_TouchFingerEvent& touch)
{
    const std::optional id = std::pair(touch.touchId, touch.fingerId);
    auto slot = std::find(_fingers.begin(), _fingers.end(), id);
    if (slot == _fingers.end())
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    if (slot == _fingers.end())
        slot = _fingers.emplace(slot);
    *slot = touch.type == SDL_FINGERUP ? std::nullopt : id;
    return int(slot - _fingers.begin());
}

}
