#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// An exact base-10 number with twelve places, for money. All rounding is half to even; a result that does not fit
/// throws std::overflow_error. Integers convert by themselves, floats only when asked: Decimal(2.35f).
class Decimal
{
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : _units(Units(whole) * One) {}
    /// Rounded to 7 significant digits, so that 2.35f is exactly 2.35.
    explicit Decimal(float value);
    /// Rounded to 15 significant digits.
    explicit Decimal(double value);

    /// Reads "12", "-0.5", "12." or ".5". Nothing for any other text, and for one that cannot be held exactly.
    static std::optional<Decimal> Parse(std::string_view text);

    Decimal Round(int places = 0) const;
    /// The whole part, with the fraction cut off.
    int ToInt() const;
    float ToFloat() const;
    /// Each '0' after the point of `format` is a digit, each '#' a digit unless it is a trailing zero.
    /// The same formats work in fmt: "{:0.##}", "{:0.00}$". The separator is the current culture's, which in this
    /// engine is always the invariant one (it reads the device's language, never its regional settings): '.'.
    std::string ToString(std::string_view format = "0.############") const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal operator-() const { return 0 - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    using Units = __int128;
    static constexpr int Places = 12;
    static constexpr Units One = 1'000'000'000'000;

    static Decimal FromUnits(Units units);
    static Decimal FromSignificantDigits(double value, int digits);

    Units _units = 0;
};

}

template <>
struct fmt::formatter<engine::Decimal>
{
    std::string_view pattern;

    constexpr auto parse(format_parse_context& context)
    {
        auto end = context.begin();
        while (end != context.end() && (*end == '0' || *end == '.' || *end == '#'))
            ++end;
        pattern = {context.begin(), end};
        return end;
    }

    auto format(engine::Decimal value, format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", pattern.empty() ? value.ToString() : value.ToString(pattern));
    }
};
