/*
 * Checks decimal arithmetic by laws that need no expected results, so that any pair of amounts
 * will do.
 */
#include "engine/core/Decimal.h"

#include "fuzz/common/Fuzzing.h"

/// Two amounts, parted by a semicolon. What is read is written back exactly, and arithmetic throws or is right.
FUZZ(input)
{
    // Without a semicolon find gives npos, and the whole input becomes the first amount.
    const std::size_t cut = std::min(input.find(';'), input.size());
    const std::optional<Decimal> a = Decimal::Parse(input.substr(0, cut));
    if (!a)
        return;
    fuzz::Require(Decimal::Parse(a->ToString()) == a, "the text of an amount reads as that amount");
    // For "12" the cut is 2, and substr(3) would throw, hence the limit. A second amount that does
    // not parse counts as 1.
    const Decimal b = Decimal::Parse(input.substr(std::min(cut + 1, input.size()))).value_or(1);
    try
    {
        const Decimal error = a->Round(2) - *a, halfCent = Decimal(1) / 200;
        fuzz::Require(error >= -halfCent && error <= halfCent, "rounding goes to the nearest cent");
        fuzz::Require(*a + b - b == *a, "a sum can be undone");
        fuzz::Require(*a * b == b * *a, "the order of factors does not matter");
        // Zero is tested first, so the division is never tried with it.
        fuzz::Require(b == 0 || *a / b == -(-*a / b), "division is alike for both signs");
        fuzz::Require((Decimal(a->ToFloat()) < 0) == (*a < 0), "a float keeps the sign");
        // The result is dropped: it only matters that the call returns or throws overflow_error.
        a->ToInt();
    }
    catch (const std::overflow_error&)
    {
    }
}
