#pragma once

#include "engine/core/Decimal.h"

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Fills the placeholders of a text as translators write them: {0}, {1,6}, {0:N2}, {2,-4:D3}, {0:0.##}, with {{ and }}
/// for single braces. Numbers are written in the invariant way: '.' before the fraction, ',' between thousands.
namespace CompositeFormat
{

/// A float is kept as one, so that it is written in its own shortest form (0.1f as "0.1"), and a decimal so that it
/// keeps its scale (1.50 as "1.50").
using Argument = std::variant<long long, double, float, engine::Decimal, std::string>;

/// An index or a width is read while it is below this; a digit more makes the placeholder malformed, so that no text
/// can ask for gigabytes of padding.
inline constexpr int NumberLimit = 1'000'000;
/// A letter with a precision above this, such as "F100", is a picture of the number and not a standard format.
inline constexpr int MaxPrecision = 99;

/// Throws fmt::format_error for a malformed placeholder, an index without an argument, or an unknown format.
std::string Format(std::string_view text, std::span<const Argument> args);

inline Argument ToArgument(std::same_as<bool> auto value)
{
    return std::string(value ? "True" : "False");
}

template <std::integral T>
    requires(!std::same_as<T, bool>)
Argument ToArgument(T value)
{
    return static_cast<long long>(value);
}

inline Argument ToArgument(float value)
{
    return value;
}

inline Argument ToArgument(double value)
{
    return value;
}

inline Argument ToArgument(engine::Decimal value)
{
    return value;
}

inline Argument ToArgument(std::string_view value)
{
    return std::string(value);
}

template <class T>
    requires(!std::integral<T> && !std::floating_point<T> && !std::convertible_to<T, std::string_view>)
Argument ToArgument(const T& value)
{
    return fmt::format("{}", value);
}

}
