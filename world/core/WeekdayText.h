#pragma once
// English weekday names of a calendar date, as the world view and the little
// clock show them. Computed from the date itself, so a LocalTime whose weekday
// field was left unset still gets the right name.

#include <cstdint>
#include <string_view>

namespace vantory {

struct ClockDate {
    std::int32_t year = 0;
    std::int32_t month = 0;  // 1..12
    std::int32_t day = 0;    // 1..31
    bool operator==(const ClockDate&) const = default;
};

// 0 Sunday .. 6 Saturday.
std::int32_t ClockWeekdayOf(ClockDate date);
std::string_view EnglishWeekdayName(std::int32_t weekday);   // "Monday"
std::string_view EnglishWeekdayShort(std::int32_t weekday);  // "Mon"
std::string_view EnglishMonthShort(std::int32_t month);      // "Jan"

// The calendar date before `date`, across month and year ends.
ClockDate ClockDayBefore(ClockDate date);

}  // namespace vantory
