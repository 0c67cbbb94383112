/*
 * Checks that Decimal calculates without binary rounding errors, remembers how many decimals it
 * was written with, and throws where a result does not fit. Text that cannot be held is refused by
 * Parse with an empty result instead.
 */
#include "engine/core/Decimal.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Text that Parse refuses makes value() throw, which fails the test.
Decimal D(const char* text)
{
    return Decimal::Parse(text).value();
}

TEST(Decimal, ArithmeticIsExact)
{
    // A float counts as the short decimal it is written as, so 0.1f is 0.1 without the binary
    // remainder.
    EXPECT_EQ(Decimal(0.1f) + Decimal(0.2f), D("0.3"));
    EXPECT_EQ(Decimal(2.35f) * 3 - 7, D(".05"));
    // Seven significant digits are kept of a float, which rounds 1234.5678 to 1234.568.
    EXPECT_EQ(Decimal(1234.5678f), D("1234.568"));
    EXPECT_EQ(D("-1.5") * D("2.25"), D("-3.375"));
    EXPECT_EQ(Decimal(2) / 3, D("0.666666666667"));
    EXPECT_EQ(D("-7.99").ToInt(), -7);
    EXPECT_EQ(D("2.35").ToFloat(), 2.35f);
}

TEST(Decimal, RoundsHalfToEvenAndFormats)
{
    // A half goes to the even neighbour: 2.345 falls to 2.34, while 2.355 rises to 2.36. The brief
    // form drops closing zeros, the fixed one pads with them, and a negative number rounded to
    // zero loses its sign.
    const char* cases[][3] = {{"2.345", "2.34", "2.34"},  {"2.355", "2.36", "2.36"}, {"-2.355", "-2.36", "-2.36"},
                              {"2.5", "2.5", "2.50"},     {"7.", "7", "7.00"},       {"-0.001", "0", "0.00"},
                              {"99.999", "100", "100.00"}};
    for (const auto& [text, brief, fixed] : cases)
    {
        EXPECT_EQ(D(text).Round(2), D(brief));
        EXPECT_EQ(fmt::format("{:0.##}", D(text)), brief);
        EXPECT_EQ(D(text).ToString("0.00"), fixed);
    }
    EXPECT_EQ(fmt::format("{}", D("12.3450")), "12.3450");
}

TEST(Decimal, CarriesTheScaleItIsWrittenWith)
{
    // A sum keeps the longer scale of its two sides and a product adds them up: 0.01 times 10 is
    // 0.10, and 1.5 times 1.5 is 2.25. Round shortens but does not pad, so 2.5 stays 2.5.
    const std::pair<Decimal, const char*> cases[] = {
        {D("1.50"), "1.50"},
        {D("7."), "7"},
        {D(".5"), "0.5"},
        {D("-0.10"), "-0.10"},
        {Decimal(2.5f), "2.5"},
        {Decimal(1.99f), "1.99"},
        {Decimal(2.0f), "2"},
        {Decimal(20), "20"},
        {D("1.50") + 2, "3.50"},
        {D("1.5") + D("1.5"), "3.0"},
        {D("4.50") - D("4.5"), "0.00"},
        {-D("1.50"), "-1.50"},
        {3 * D("1.50"), "4.50"},
        {D("1.5") * D("1.5"), "2.25"},
        {Decimal(1) / 100 * 10, "0.10"},
        {D("1.00") / 2, "0.50"},
        {Decimal(2) / 3, "0.666666666667"},
        {D("4.499").Round(2), "4.50"},
        {D("2.5").Round(2), "2.5"},
        {D("2.50").Round(), "2"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString(), text);
    // The scale affects the text only; comparison goes by value.
    EXPECT_EQ(D("12.3"), D("12.30"));
    EXPECT_LT(D("1.50"), D("1.6"));
}

TEST(Decimal, RefusesWhatItCannotHold)
{
    for (const char* text : {"", ".", "-", "1.2.3", "1,5", "1e3", "0.0000000000001", "99999999999999999999999999999"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    // Fits by itself, but its double is already out of range.
    const Decimal huge = D("9000000000000000000000000");
    EXPECT_THROW(huge + huge, std::overflow_error);
    EXPECT_THROW(huge * huge, std::overflow_error);
    EXPECT_THROW(huge.ToInt(), std::overflow_error);
    EXPECT_THROW(Decimal(NAN).ToInt(), std::overflow_error);
    EXPECT_THROW(huge / 0, std::domain_error);
}

}
