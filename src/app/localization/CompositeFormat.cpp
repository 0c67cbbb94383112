/*
 * Fills numbered placeholders in a text from a list of arguments. Format walks the text once,
 * reads the index, width and format of each placeholder, and passes the argument to
 * FormatArgument, which tries Standard first and falls back to Custom. Both of these take their
 * fixed-point digits from Fixed, their separators from GroupThousands and their minus from Signed,
 * so the sign is added after rounding. A malformed text ends in Refuse, which throws, and no
 * half-filled result is returned. No state is kept between calls.
 */
#include "app/localization/CompositeFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace CompositeFormat
{
namespace
{

// Whole numbers beyond 2^53 can lose their low digits here; D and X read the long long themselves
// and keep them. A string would make the last line throw std::bad_variant_access, so
// FormatArgument returns strings before this is reached.
double NumberOf(const Argument& argument)
{
    if (const auto* whole = std::get_if<long long>(&argument))
        return double(*whole);
    if (const auto* single = std::get_if<float>(&argument))
        return double(*single);
    if (const auto* exact = std::get_if<engine::Decimal>(&argument))
        return std::stod(exact->ToString());
    return std::get<double>(argument);
}

/// The shortest text that reads back as the same number, in the number's own precision; a decimal with its scale.
std::string RoundTrip(const Argument& argument)
{
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, argument);
}

// Being noreturn, it lets the default case of Standard end without a value.
[[noreturn]] void Refuse(std::string_view why)
{
    throw fmt::format_error(std::string(why));
}

// Expects digits only, since a sign or a point would be counted as one. Working from the right
// keeps the positions still to come valid: "1234567" becomes "1234,567" and then "1,234,567".
std::string GroupThousands(std::string digits)
{
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), 1, ',');
    return digits;
}

/// The magnitude with `places` digits after the point, rounded half away from zero as the digits are read.
std::string Fixed(double magnitude, int places)
{
    // The extra digits show which way to round. Asking fmt for the final precision would round an
    // exact tie to even, giving "0.12" for 0.125 at two places; here the first guard digit is 5
    // and the result is "0.13".
    constexpr int Guard = 20;
    std::string text = fmt::format("{:.{}f}", magnitude, places + Guard);
    const bool roundsUp = text[text.size() - Guard] >= '5';
    // With no places the point goes too, so that 2.5 leaves "2" before it is rounded up to "3".
    text.resize(text.size() - Guard - (places == 0 ? 1 : 0));
    // Carries leftwards through the nines: 9.996 at two places is cut to "9.99", turns into
    // "0.00", and gets its leading '1' once the digits run out, giving "10.00".
    for (auto digit = std::ssize(text) - 1; roundsUp; --digit)
    {
        if (digit < 0)
        {
            text.insert(0, 1, '1');
            break;
        }
        if (text[size_t(digit)] == '.')
            continue;
        const bool carries = text[size_t(digit)] == '9';
        text[size_t(digit)] = carries ? '0' : char(text[size_t(digit)] + 1);
        if (!carries)
            break;
    }
    return text;
}

/// Splits "1234.50" into its whole and its fractional digits.
std::pair<std::string, std::string> Parts(const std::string& fixed)
{
    const size_t point = fixed.find('.');
    if (point == std::string::npos)
        return {fixed, ""};
    return {fixed.substr(0, point), fixed.substr(point + 1)};
}

// A magnitude that shows only zeros gets no minus, so -0.001 under F2 is "0.00".
std::string Signed(bool isNegative, std::string magnitude)
{
    const bool isZero = std::ranges::all_of(magnitude, [](char c) { return !std::isdigit(c) || c == '0'; });
    return isNegative && !isZero ? "-" + magnitude : magnitude;
}

// The fraction is split off first, because GroupThousands counts from the end of its text.
std::string Grouped(double magnitude, int places)
{
    const auto [whole, fraction] = Parts(Fixed(magnitude, places));
    return GroupThousands(whole) + (fraction.empty() ? "" : "." + fraction);
}

// Rewrites fmt's exponent with a sign and at least three digits: 1500 under E2 goes from
// "1.50e+03" to "1.50E+003". The case of the letter is kept.
std::string Exponential(double value, int places, char letter)
{
    std::string text = fmt::format("{:.{}e}", std::abs(value), places);
    const size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    text = fmt::format("{}{}{}{:03}", text.substr(0, e), letter, exponent < 0 ? '-' : '+', std::abs(exponent));
    return Signed(value < 0, text);
}

std::string Hexadecimal(long long value, int digits, bool isUpper)
{
    // A negative value shows its two's complement, in 32 bits when it fits there.
    const auto bits = value < 0 && value >= INT32_MIN ? std::uint64_t(std::uint32_t(value)) : std::uint64_t(value);
    const std::string text = isUpper ? fmt::format("{:0{}X}", bits, digits) : fmt::format("{:0{}x}", bits, digits);
    return text;
}

/// The precision that follows the letter of a standard format; nothing when it is not a number up to MaxPrecision.
std::optional<int> PrecisionOf(std::string_view digits)
{
    // No digits at all also give 0, so Standard looks at the length of the format to tell "N" from
    // "N0". Checking the limit after each digit keeps a long run of them from overflowing the int.
    int precision = 0;
    for (const char digit : digits)
    {
        if (!std::isdigit(static_cast<unsigned char>(digit)))
            return std::nullopt;
        precision = precision * 10 + (digit - '0');
        if (precision > MaxPrecision)
            return std::nullopt;
    }
    return precision;
}

/// A letter and at most a number, such as "N2" or "D".
std::optional<std::string> Standard(const Argument& argument, std::string_view format)
{
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0])))
        return std::nullopt;
    const std::optional<int> givenPrecision = PrecisionOf(format.substr(1));
    if (!givenPrecision)
        return std::nullopt;

    const char letter = format[0];
    const bool hasPrecision = format.size() > 1;
    // -1 means that none was given. D and X raise it to one digit, while F, N, P, C and E get
    // their own default through places.
    const int precision = hasPrecision ? *givenPrecision : -1;
    const bool isWhole = std::holds_alternative<long long>(argument);
    const double value = NumberOf(argument);
    const auto places = [&](int byDefault) { return hasPrecision ? precision : byDefault; };

    // From here on the format is a letter with at most a number, so an unknown letter is refused
    // instead of being read as a picture.
    switch (std::toupper(static_cast<unsigned char>(letter)))
    {
    case 'D':
        if (!isWhole)
            Refuse("D takes only whole numbers");
        // The zeros are counted without the sign: -5 under D3 is "-005".
        return Signed(value < 0,
                      fmt::format("{:0{}}", std::abs(std::get<long long>(argument)), std::max(precision, 1)));
    case 'X':
        if (!isWhole)
            Refuse("X takes only whole numbers");
        return Hexadecimal(std::get<long long>(argument), std::max(precision, 1), letter == 'X');
    case 'F':
        return Signed(value < 0, Fixed(std::abs(value), places(2)));
    case 'N':
        return Signed(value < 0, Grouped(std::abs(value), places(2)));
    case 'P':
        return Signed(value < 0, Grouped(std::abs(value) * 100, places(2)) + " %");
    case 'C': {
        // The invariant culture writes a negative amount in brackets: (¤1.50).
        const std::string amount = "\u00A4" + Grouped(std::abs(value), places(2));
        // Signed serves as the test here: it leaves the amount unchanged when the value is not
        // negative or rounds to zero, and then no brackets are written.
        return Signed(value < 0, amount) == amount ? amount : "(" + amount + ")";
    }
    case 'E':
        return Exponential(value, places(6), letter);
    case 'G':
    case 'R':
        // A precision limits the significant digits of fractional types only: 0.1234 under G2 is
        // "0.12". Whole numbers and G0 are written in full.
        return hasPrecision && precision > 0 && !isWhole ? fmt::format("{:.{}g}", value, precision)
                                                         : RoundTrip(argument);
    default:
        Refuse(fmt::format("unknown format \"{}\"", format));
    }
}

/// A picture of the number such as "0.##", "#,##0.00" or "0%": '0' is a digit always shown, '#' one shown when it
/// counts. Whatever else it holds is written as it stands, before or after the number.
std::string Custom(const Argument& argument, std::string_view format)
{
    // The picture is scanned to the end before the number is built, as rounding needs the count of
    // fraction digits. "#,##0.00" yields one whole zero, two fraction digits, both always shown,
    // and grouping, so 1234.5 becomes "1,234.50".
    const double value = NumberOf(argument);
    std::string prefix, suffix;
    int wholeZeros = 0, fractionZeros = 0, fractionDigits = 0;
    bool hasPlaceholder = false, hasWholeZero = false, isGrouped = false, inFraction = false, isPercent = false;
    for (size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        std::string& literal = hasPlaceholder ? suffix : prefix;
        if (c == '0' || c == '#')
        {
            hasPlaceholder = true;
            if (!inFraction)
            {
                // Every placeholder from the first '0' on is a digit that is always shown.
                hasWholeZero = hasWholeZero || c == '0';
                wholeZeros += hasWholeZero;
            }
            else
            {
                ++fractionDigits;
                // This is the place of the last '0', not a count of zeros: "0.#0" gives 2, so both
                // digits stay.
                if (c == '0')
                    fractionZeros = fractionDigits;
            }
        }
        else if (c == '.' && !inFraction)
            inFraction = true;
        else if (c == ',')
            isGrouped = isGrouped || (hasPlaceholder && !inFraction);
        else if (c == '%')
            isPercent = true, literal += c;
        else if (c == '\\' && i + 1 < format.size())
            literal += format[++i];
        else if (c == '\'' || c == '"')
        {
            // An unclosed quote takes the rest of the picture: substr cuts the oversized length,
            // and setting i to the size ends the loop.
            const size_t end = format.find(c, i + 1);
            literal += format.substr(i + 1, end - i - 1);
            i = end == std::string_view::npos ? format.size() : end;
        }
        else
            literal += c;
    }
    if (!hasPlaceholder)
        return prefix;

    // The percentage is scaled before rounding, so 0.125 under "0%" becomes 12.5 and then "13%".
    auto [whole, fraction] = Parts(Fixed(std::abs(isPercent ? value * 100 : value), fractionDigits));
    while (std::ssize(fraction) > fractionZeros && fraction.back() == '0')
        fraction.pop_back();
    // Fixed writes a whole part of "0" for fractions. It is dropped here and comes back only
    // through the padding below, so 0.5 is ".5" under "#.##" and "0.5" under "0.##".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (std::ssize(whole) < wholeZeros)
        whole.insert(0, size_t(wholeZeros) - whole.size(), '0');
    // Grouping follows the padding so that added zeros are grouped too: 7 under "0,000" is
    // "0,007".
    if (isGrouped)
        whole = GroupThousands(whole);
    // The minus stands after the prefix: -5 under "(0)" is "(-5)".
    return prefix + Signed(value < 0, whole + (fraction.empty() ? "" : "." + fraction)) + suffix;
}

// A string ignores its format.
std::string FormatArgument(const Argument& argument, std::string_view format)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return *text;
    if (format.empty())
        return RoundTrip(argument);
    if (auto standard = Standard(argument, format))
        return *standard;
    return Custom(argument, format);
}

bool IsDigitAt(std::string_view text, size_t at)
{
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

/// Reads the number at `at`, moving past it, while it is below NumberLimit.
std::optional<int> ReadNumber(std::string_view text, size_t& at)
{
    if (!IsDigitAt(text, at))
        return std::nullopt;
    // Stops once the limit is reached, so the int cannot overflow. A digit left over at `at` tells
    // the caller that the number is too long.
    int number = 0;
    while (IsDigitAt(text, at) && number < NumberLimit)
        number = number * 10 + (text[at++] - '0');
    return number;
}

void SkipBlanks(std::string_view text, size_t& at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
}

}

std::string Format(std::string_view text, std::span<const Argument> args)
{
    std::string result;
    for (size_t at = 0; at < text.size();)
    {
        const char c = text[at++];
        if (c == '}')
        {
            if (at == text.size() || text[at++] != '}')
                Refuse("a single '}'");
            result += '}';
            continue;
        }
        if (c != '{')
        {
            result += c;
            continue;
        }
        // Checked before any placeholder is read, so "{{0}}" comes out as "{0}".
        if (at < text.size() && text[at] == '{')
        {
            result += '{';
            ++at;
            continue;
        }

        const std::optional<int> index = ReadNumber(text, at);
        if (!index)
            Refuse("a placeholder without a number");
        if (IsDigitAt(text, at))
            Refuse("an index of more than a million");
        // ReadNumber accepts no sign, so only the upper bound needs a check.
        if (*index >= std::ssize(args))
            Refuse(fmt::format("no argument {}", *index));
        SkipBlanks(text, at);

        int width = 0;
        if (at < text.size() && text[at] == ',')
        {
            SkipBlanks(text, ++at);
            const bool isLeft = at < text.size() && text[at] == '-';
            at += isLeft;
            const std::optional<int> number = ReadNumber(text, at);
            if (!number)
                Refuse("a width without a number");
            if (IsDigitAt(text, at))
                Refuse("a width of more than a million");
            width = isLeft ? -*number : *number;
            SkipBlanks(text, at);
        }

        std::string_view format;
        if (at < text.size() && text[at] == ':')
        {
            // The format runs to the first '}', even one inside quotes. `at` is left on that brace
            // for the check below.
            const size_t end = text.find('}', ++at);
            if (end == std::string_view::npos)
                Refuse("an unclosed placeholder");
            format = text.substr(at, end - at);
            at = end;
        }
        if (at == text.size() || text[at++] != '}')
            Refuse("an unclosed placeholder");

        // The value is appended without being scanned again, so braces inside an argument stay as
        // they are.
        const std::string value = FormatArgument(args[size_t(*index)], format);
        // A value longer than the width is kept whole. A width of 4 writes "ab" as "  ab", and -4
        // as "ab  ".
        const size_t padding = size_t(std::max<ptrdiff_t>(std::abs(width) - std::ssize(value), 0));
        result += width > 0 ? std::string(padding, ' ') + value : value + std::string(padding, ' ');
    }
    return result;
}

}
