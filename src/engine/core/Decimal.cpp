/*
 * Holds a number as a 128-bit count of 10^-12 units, beside a scale that says how many digits to
 * write. Parsed text, converted floats and the results of arithmetic all end in FromUnits, which
 * checks the limit and clamps the scale. Because stored values stay within Limit, sums need no
 * test beforehand. Products go through Multiply, which tests before it multiplies, and
 * DivideToEven does the rounding.
 */
#include "engine/core/Decimal.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace engine
{

namespace
{

using Wide = __int128;

[[noreturn]] void Overflow()
{
    throw std::overflow_error("The value is too large for a decimal");
}

// Zero and negative exponents give 1, so Round with more than twelve places divides by 1 and
// changes nothing.
constexpr Wide PowerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

/// Far enough below the limit of Wide that sums and negations of two decimals cannot wrap.
constexpr Wide Limit = PowerOfTen(37);

Wide Abs(Wide value)
{
    return value < 0 ? -value : value;
}

Wide Multiply(Wide a, Wide b)
{
    // Not __builtin_mul_overflow: at this width it needs a run-time function that Arm's libgcc lacks.
    if (b != 0 && Abs(a) > Limit / Abs(b))
        Overflow();
    return a * b;
}

/// whole + dividend / divisor, rounded half to even.
Wide DivideToEven(Wide dividend, Wide divisor, Wide whole = 0)
{
    // `whole` is added before the parity test, because a tie is decided by the last digit of the
    // full sum.
    const Wide quotient = whole + dividend / divisor;
    const Wide twiceRest = 2 * Abs(dividend % divisor);
    if (twiceRest < Abs(divisor) || (twiceRest == Abs(divisor) && quotient % 2 == 0))
        return quotient;
    // The sign comes from the operands, since the quotient may be 0. 5 / 2 stays 2, 7 / 2 becomes
    // 4 and -7 / 2 becomes -4.
    return quotient + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

}

Decimal::Decimal(float value) : Decimal(FromSignificantDigits(value, 7)) {}

Decimal::Decimal(double value) : Decimal(FromSignificantDigits(value, 15)) {}

Decimal Decimal::FromUnits(Units units, int scale)
{
    if (Abs(units) > Limit)
        Overflow();
    Decimal result;
    result._units = units;
    result._scale = std::clamp(scale, 0, Places);
    return result;
}

int Decimal::ScaleOf(Units units, int least)
{
    // 1.5 is 1500000000000 units: not a multiple of 10^12, but one of 10^11, so the scale is 1.
    int scale = std::clamp(least, 0, Places);
    while (scale < Places && units % PowerOfTen(Places - scale) != 0)
        ++scale;
    return scale;
}

Decimal Decimal::FromSignificantDigits(double value, int digits)
{
    // Negated so that NaN, for which < is false, is refused too.
    if (!(std::abs(value) < 1e25))
        Overflow();
    // These round to zero at twelve places anyway, and a far smaller exponent would make
    // PowerOfTen(-shift) overflow.
    if (std::abs(value) < 1e-14)
        return 0;
    // 2.35f with 7 digits is "2.350000e+00": mantissa 2350000, shift 0 - 6 + 12 = 6, so
    // 2350000000000 units and scale 2.
    const std::string text = Strings::Replace(fmt::format("{:.{}e}", value, digits - 1), ".", "");
    const auto parts = Strings::Split(text, 'e');
    const Wide mantissa = *Strings::Parse<std::int64_t>(parts[0]);
    const int shift = *Strings::Parse<int>(parts[1]) - (digits - 1) + Places;
    const Wide units = shift >= 0 ? Multiply(mantissa, PowerOfTen(shift)) : DivideToEven(mantissa, PowerOfTen(-shift));
    return FromUnits(units, ScaleOf(units));
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    text = Strings::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    std::string fraction(text.substr(std::min(whole.size() + 1, text.size())));
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // A digit past the twelfth that is not 0 would be lost, so the text is refused rather than
    // rounded.
    if (fraction.find_first_not_of('0', Places) != std::string::npos)
        return std::nullopt;
    const int scale = int(std::min(fraction.size(), size_t(Places)));
    fraction.resize(Places, '0');

    Wide units = 0;
    for (const char digit : std::string(whole) + fraction)
    {
        // Tested before multiplying, so units stays below 10^37. A second point or sign fails here
        // as a non-digit.
        if (digit < '0' || digit > '9' || units >= Limit / 10)
            return std::nullopt;
        units = units * 10 + (digit - '0');
    }
    return FromUnits(negative ? -units : units, scale);
}

Decimal Decimal::Round(int places) const
{
    const Wide step = PowerOfTen(Places - std::max(places, 0));
    return FromUnits(DivideToEven(_units, step) * step, std::min(_scale, std::max(places, 0)));
}

int Decimal::ToInt() const
{
    const Wide whole = _units / One;
    if (whole < INT_MIN || whole > INT_MAX)
        throw std::overflow_error("The value is too large for an int");
    return int(whole);
}

float Decimal::ToFloat() const
{
    return float(double(_units) / double(One));
}

std::string Decimal::ToString() const
{
    return ToString(_scale == 0 ? "0" : "0." + std::string(size_t(_scale), '0'));
}

std::string Decimal::ToString(std::string_view format) const
{
    // Empty when the format has no point, and also for an empty format, where size() - 1 wraps
    // round and adding 1 gives 0.
    const std::string_view places = format.substr(std::min(format.find('.'), format.size() - 1) + 1);
    const size_t required = std::ranges::count(places, '0');
    // The sign is taken after rounding, so -0.001 as "0.00" has no minus.
    const Wide units = Round(int(places.size()))._units;

    std::string fraction = fmt::format("{:012}", std::int64_t(Abs(units) % One));
    fraction.resize(std::max(required, fraction.find_last_not_of('0') + 1), '0');
    return fmt::format("{}{}{}{}", units < 0 ? "-" : "", Abs(units) / One, fraction.empty() ? "" : ".", fraction);
}

Decimal operator+(Decimal a, Decimal b)
{
    return Decimal::FromUnits(a._units + b._units, std::max(a._scale, b._scale));
}

Decimal operator-(Decimal a, Decimal b)
{
    return Decimal::FromUnits(a._units - b._units, std::max(a._scale, b._scale));
}

Decimal operator*(Decimal a, Decimal b)
{
    constexpr Wide one = Decimal::One;
    // Multiplying by the whole and fractional parts of b apart keeps the products small. 1.5 *
    // 2.25 is 1.5 * 2 plus 1.5 * 0.25, or 3.375.
    return Decimal::FromUnits(DivideToEven(Multiply(a._units, b._units % one), one, Multiply(a._units, b._units / one)),
                              a._scale + b._scale);
}

Decimal operator/(Decimal a, Decimal b)
{
    if (b == 0)
        throw std::domain_error("Division by zero");
    const Wide units = DivideToEven(Multiply(a._units, Decimal::One), b._units);
    // 10.00 / 4 keeps the two digits of the dividend and is "2.50"; 1 / 3 needs all twelve.
    return Decimal::FromUnits(units, Decimal::ScaleOf(units, a._scale - b._scale));
}

}
