#pragma once

#include "engine/core/Color.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Strings
{

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones too. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string text, std::string_view from, std::string_view to);
/// Lowers the ASCII letters.
std::string Lower(std::string text);
/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic colour name such as "red".
std::optional<Color> ParseColor(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The number that the whole text spells, with a sign and surrounding white space allowed.
template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}
