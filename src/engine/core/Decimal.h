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
///
/// It also carries its scale, the number of digits after the point that it is written with when no format is given:
/// a parsed text keeps the digits written ("1.50"), a sum or difference the larger scale of the two, a product the sum
/// of both, and a float only the digits it needs. Equal values compare equal whatever their scales: 1.5 == 1.50.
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

    /// At most `places` digits after the point, and a scale no larger than that.
    Decimal Round(int places = 0) const;
    /// The whole part, with the fraction cut off.
    int ToInt() const;
    float ToFloat() const;
    int Scale() const { return _scale; }
    /// Every digit of its scale: 1.50 is "1.50", 2 is "2".
    std::string ToString() const;
    /// Each '0' after the point of `format` is a digit, each '#' a digit unless it is a trailing zero.
    /// The same formats work in fmt: "{:0.##}", "{:0.00}$". The separator is the current culture's, which in this
    /// engine is always the invariant one (it reads the device's language, never its regional settings): '.'.
    std::string ToString(std::string_view format) const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal operator-() const { return 0 - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    friend constexpr bool operator==(const Decimal& a, const Decimal& b) { return a._units == b._units; }
    friend constexpr auto operator<=>(const Decimal& a, const Decimal& b) { return a._units <=> b._units; }

private:
    using Units = __int128;
    static constexpr int Places = 12;
    static constexpr Units One = 1'000'000'000'000;

    static Decimal FromUnits(Units units, int scale);
    /// The fewest digits after the point, at least `least`, that hold the value exactly.
    static int ScaleOf(Units units, int least = 0);
    static Decimal FromSignificantDigits(double value, int digits);

    Units _units = 0;
    int _scale = 0;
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
