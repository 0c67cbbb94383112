/*
 * Writes and reads times by patterns of fixed-width fields. Parse picks the fields out by their
 * place in the pattern, then relies on Format to confirm the result.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <ctime>

namespace engine::Calendar
{

using namespace std::chrono;

DateTime UtcNow()
{
    return floor<seconds>(Time::UtcNow());
}

DateTime Today()
{
    const std::time_t now = system_clock::to_time_t(Time::UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is added before the cut to a day: 23:30 UTC, two hours ahead, is already
    // tomorrow.
    return DateOf(UtcNow() + seconds(local.tm_gmtoff));
}

DateTime DateOf(DateTime time)
{
    // Rounds towards the past, so times before 1970 keep their own day too.
    return floor<days>(time);
}

std::string Format(DateTime time, std::string_view pattern)
{
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - DateOf(time));
    const std::pair<std::string_view, long> fields[] = {
        {"yyyy", int(date.year())},     {"MM", unsigned(date.month())},        {"dd", unsigned(date.day())},
        {"HH", clock.hours().count()},  {"hh", make12(clock.hours()).count()}, {"mm", clock.minutes().count()},
        {"ss", clock.seconds().count()}};

    std::string text(pattern);
    // Pads with zeros to the width of the field: hour 7 under HH becomes 07.
    for (const auto& [field, value] : fields)
        text = Strings::Replace(text, field, fmt::format("{:0{}}", value, field.size()));
    return Strings::Replace(text, "tt", is_pm(clock.hours()) ? "PM" : "AM");
}

std::optional<DateTime> Parse(std::string_view text, std::string_view pattern)
{
    if (text.size() != pattern.size())
        return std::nullopt;
    // An unreadable field counts as 0, which then fails as a date or in the comparison below.
    const auto read = [&](std::string_view field, int whenAbsent) {
        const size_t at = pattern.find(field);
        return at == pattern.npos ? whenAbsent : Strings::Parse<int>(text.substr(at, field.size())).value_or(0);
    };
    const year_month_day date = year(read("yyyy", 1)) / read("MM", 1) / read("dd", 1);
    // Stops 30 February here, before the conversion to days could carry it into March.
    if (!date.ok())
        return std::nullopt;

    // Writing it back catches wrong separators, stray letters and the 25th hour alike.
    const DateTime time = sys_days(date) + hours(read("HH", 0)) + minutes(read("mm", 0)) + seconds(read("ss", 0));
    if (time < Earliest || Format(time, pattern) != text)
        return std::nullopt;
    return time;
}

}
