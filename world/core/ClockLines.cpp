#include "world/core/ClockLines.h"

#include "calendar/core/DateHelpers.h"

#include <cstdio>
#include <string_view>

namespace vantory {

ClockLines ClockLinesOf(const LocalTime& now) {
    // The conventional 24-character form "Www Mmm dd hh:mm:ss yyyy"; the clock
    // shows its first 10 characters and the year at positions 20 to 23.
    const std::string_view weekday = DayName(WeekdayOf(DateOf(now)));
    const std::string_view month = MonthName(now.month);
    char full[64];
    std::snprintf(full, sizeof full, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", weekday.data(), month.data(), now.day,
                  now.hour, now.minute, now.second, now.year);
    const std::string text(full);

    char seconds[16];
    std::snprintf(seconds, sizeof seconds, now.second >= 10 ? ":%2d" : ":0%1d", now.second);
    return {text.substr(0, 10), text.size() > 20 ? text.substr(20, 4) : std::string(),
            ClockText(now.hour, now.minute) + seconds};
}

std::string ClockText(std::int32_t hour, std::int32_t minute) {
    char text[32];
    std::snprintf(text, sizeof text, minute >= 10 ? "%2d:%2d" : "%2d:0%1d", hour, minute);
    return text;
}

}  // namespace vantory
