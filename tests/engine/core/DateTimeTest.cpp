/*
 * Checks that Calendar parses strictly by its pattern and formats dates in both the 24-hour and
 * the 12-hour clock.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Calendar, ReadsExactlyWhatItWrites)
{
    constexpr auto pattern = "yyyy-MM-dd HH:mm:ss";
    const DateTime time = Calendar::Parse("2024-02-29 14:03:09", pattern).value();
    EXPECT_EQ(time.time_since_epoch().count(), 1709215389);
    // Without a pattern, the month comes first.
    EXPECT_EQ(Calendar::Format(time), "02/29/2024 14:03:09");
    EXPECT_EQ(Calendar::Format(time, "hh:mm tt"), "02:03 PM");
    EXPECT_EQ(Calendar::Format(Calendar::DateOf(time), "hh:mm tt"), "12:00 AM");
    EXPECT_TRUE(Calendar::Parse("0001-01-01 00:00:00", pattern) == Calendar::Earliest);

    // Refused are, among others, 29 February outside a leap year, hour 24, unpadded fields and
    // year 0.
    for (const char* text : {"", "2025-01-01 10.00.00", "2025-02-29 10:00:00", "2025-01-01 24:00:00",
                             "2025-1-1 10:00:00", "2025-01-01 xx:00:00", "0000-01-01 00:00:00"})
        EXPECT_FALSE(Calendar::Parse(text, pattern).has_value()) << text;
}
