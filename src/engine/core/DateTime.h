#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// A Gregorian date and a time of day, to the second. Whether it is UTC or local is for its holder to know.
using DateTime = std::chrono::sys_seconds;

namespace Calendar
{

/// 0001-01-01 00:00:00, which stands for "never".
inline constexpr DateTime Earliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
/// The general date-and-time text, the same in every region.
inline constexpr std::string_view General = "MM/dd/yyyy HH:mm:ss";

DateTime UtcNow();
/// The local date, at time of day zero.
DateTime Today();
/// The same day at time of day zero.
DateTime DateOf(DateTime time);

/// A pattern's fields are yyyy, MM, dd, HH, mm, ss, and hh (12-hour) with tt (AM or PM); the rest stands for itself.
std::string Format(DateTime time, std::string_view pattern = General);
/// Reads exactly what Format writes for a pattern without hh and tt.
std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = General);

}

}
