#pragma once

#include "engine/core/Color.h"

namespace engine
{

enum class Font
{
    Regular,
    Bold,
    /// The text is the name of a Material icon, such as "shopping_cart".
    Icons
};

/// Where things sit along one axis. Start is left or top.
enum class Align
{
    Start,
    Center,
    End
};

struct TextStyle
{
    float size = 24;
    Font font = Font::Regular;
    Color color = Color::Hex(0x26323F);
    /// Start and End swap sides in a right-to-left paragraph that may wrap.
    Align align = Align::Start;
    Align verticalAlign = Align::Center;
    bool wrap = false;
    /// Text that does not fit its rectangle shrinks, down to this share of `size`.
    float minScale = 0.4f;
    /// A rim around the letters, for text that stands on the scene itself.
    Color outline = Colors::Clear;
    /// Whether <b> and <color=#RRGGBB> are obeyed. Leave it off for anything a player typed.
    bool richText = false;

    template <class T>
    constexpr TextStyle With(T TextStyle::* field, T value) const
    {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Outlined(Color value) const { return With(&TextStyle::outline, value); }
    constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Centered() const { return Aligned(Align::Center); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
    constexpr TextStyle Rich() const { return With(&TextStyle::richText, true); }
};

/// 0, 0.5 or 1.
constexpr float Share(Align align)
{
    return float(align) * 0.5f;
}

}
