/*
 * Does calendar arithmetic by turning a date into a count of days with std::chrono, and looks
 * English names up in fixed tables. The returned views point to string literals, so they stay
 * valid.
 */
#include "world/core/WeekdayText.h"

#include <array>
#include <chrono>

namespace vantory {
namespace {

constexpr std::array<std::string_view, 7> kFullNames {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kShortNames {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The month must be 1 to 12. A day past the month's end runs on into the next: 31 April counts as
// 1 May.
std::chrono::sys_days DaysOf(ClockDate date) {
    using namespace std::chrono;
    return sys_days {year {date.year} / month {static_cast<unsigned>(date.month)} /
                     day {static_cast<unsigned>(date.day)}};
}

// The remainder takes the sign of value, so a modulus is added: -1 with 7 gives 6. Month 0 thus
// reads "Dec" and weekday 7 "Sunday".
std::size_t Wrap(std::int32_t value, std::int32_t modulus) {
    return static_cast<std::size_t>(((value % modulus) + modulus) % modulus);
}

}  // namespace

std::int32_t ClockWeekdayOf(ClockDate date) {
    return static_cast<std::int32_t>(std::chrono::weekday {DaysOf(date)}.c_encoding());
}

std::string_view EnglishWeekdayName(std::int32_t weekday) { return kFullNames[Wrap(weekday, 7)]; }
std::string_view EnglishWeekdayShort(std::int32_t weekday) { return kShortNames[Wrap(weekday, 7)]; }
std::string_view EnglishMonthShort(std::int32_t month) { return kMonthNames[Wrap(month - 1, 12)]; }

ClockDate ClockDayBefore(ClockDate date) {
    const std::chrono::year_month_day before {DaysOf(date) - std::chrono::days {1}};
    return {static_cast<std::int32_t>(before.year()), static_cast<std::int32_t>(unsigned {before.month()}),
            static_cast<std::int32_t>(unsigned {before.day()})};
}

}  // namespace vantory
