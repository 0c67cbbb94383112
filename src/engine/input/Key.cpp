/*
 * Names a key by testing the ranges of the enum from the last to the first, so that each test
 * needs only a lower bound.
 */
#include "engine/input/Key.h"

namespace engine
{

std::string KeyName(Key key)
{
    static constexpr std::array Named{"Up",         "Down",   "Left",       "Right",       "Home",
                                      "End",        "Space",  "Enter",      "Esc",         "Tab",
                                      "Backspace",  "Delete", "`",          "-",           "=",
                                      ".",          ",",      "Left Shift", "Right Shift", "Left Ctrl",
                                      "Right Ctrl", "Alt",    "Left Click", "Right Click", "Middle Click"};
    // Stops the build when a key is added from `Up` onwards without a name here. The names must
    // follow the order of the enum.
    static_assert(Named.size() == int(Key::Count) - int(Key::Up));

    const auto past = [key](Key first) { return int(key) - int(first); };
    if (key >= Key::Up)
        return Named.at(past(Key::Up));
    // `F3` lies 2 past `F1`, which gives "F3".
    if (key >= Key::F1)
        return fmt::format("F{0}", past(Key::F1) + 1);
    if (key >= Key::Digit0)
        return std::to_string(past(Key::Digit0));
    // `E` lies 4 past `A`, and 'A' + 4 is 'E'.
    return key == Key::None ? "" : std::string(1, char('A' + past(Key::A)));
}

}
