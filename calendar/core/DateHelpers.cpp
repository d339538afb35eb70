/*
 * Does the calendar arithmetic on plain year, month and day numbers, with the clock read only in
 * Today. Weekdays come from a count of days since 1970, and the grid's first column from the
 * weekday. The step functions change the date in place and rely on getting a valid one; FittedDate
 * makes one out of numbers that may be out of range.
 */
#include "calendar/core/DateHelpers.h"

#include <algorithm>
#include <array>

namespace vantory {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::array<std::string_view, 7> kDayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Days from 1970-01-01 to the date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Counting years from March puts the leap day at the end of the year, so it shifts no later
    // month.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are moved down first: year -1 belongs to
    // era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // March counts as month 0 and February as 11. For 1 April this gives (153 * 1 + 2) / 5 + 1 - 1
    // = 31, the length of March.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The month steps' fitting of a day over 27 to the month now in `date`.
void FitDayToMonth(Date& date) {
    if (date.day <= 27) return;
    if (date.month == 2)
        date.day = DaysInMonth(2, date.year);
    else if (date.day == 31 && DaysInMonth(date.month, date.year) == 30)
        date.day = 30;
}

}  // namespace

Date DateOf(const LocalTime& time) { return Date{time.year, time.month, time.day}; }

Date Today() { return DateOf(Now()); }

std::int64_t MillisecondsToMidnight(const LocalTime& now) {
    Date next = DateOf(now);
    StepDayForward(next);
    // The difference is taken between epoch seconds, not clock fields, so a clock change during
    // the day is counted.
    const std::int64_t seconds = MakeLocalTime(next.year, next.month, next.day, 0, 0, 0).epochSeconds - now.epochSeconds;
    return std::max<std::int64_t>(seconds * 1000, 1);
}

Date FittedDate(Date date) {
    // The month goes first because the day's limit depends on it.
    date.month = std::clamp<std::int32_t>(date.month, 1, 12);
    date.day = std::clamp<std::int32_t>(date.day, 1, DaysInMonth(date.month, date.year));
    return date;
}

std::string DateLine(const Date& date) {
    return std::to_string(date.day) + " " + std::string(MonthName(date.month)) + " " + std::to_string(date.year);
}

std::string_view MonthName(std::int32_t month) {
    if (month >= 1 && month <= 11) return kMonthNames[static_cast<std::size_t>(month - 1)];
    return kMonthNames[11];
}

std::string_view DayName(std::int32_t weekday) {
    if (weekday < 1 || weekday > 7) return {};
    return kDayNames[static_cast<std::size_t>(weekday - 1)];
}

std::int32_t WeekdayOf(const Date& date) {
    // The + 7 below keeps the remainder from going negative before 1970. Day 0 gives (0 + 7 + 3) %
    // 7 = 3, returned as 4.
    const std::int64_t days = DaysFromCivil(date.year, date.month, date.day);
    // 1970-01-01 was a Thursday (4).
    const std::int64_t fromMonday = ((days % 7) + 7 + 3) % 7;
    return static_cast<std::int32_t>(fromMonday) + 1;
}

bool IsLeapYear(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t DaysInMonth(std::int32_t month, std::int32_t year) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

std::int32_t FirstColumn(std::int32_t month, std::int32_t year) {
    // Sunday's 7 wraps to column 0; Monday to Saturday stay 1 to 6.
    return WeekdayOf(Date{year, month, 1}) % 7;
}

void StepDayForward(Date& date) {
    ++date.day;
    if (date.day <= DaysInMonth(date.month, date.year)) return;
    date.day = 1;
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
}

void StepDayBack(Date& date) {
    if (--date.day >= 1) return;
    if (--date.month < 1) {
        date = Date{date.year - 1, 12, 31};
        return;
    }
    // The month has already moved, so 1 March 2000 becomes 29 February.
    date.day = DaysInMonth(date.month, date.year);
}

void StepMonthForward(Date& date) {
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
        // December and January both have 31 days, so no fitting is needed.
        return;
    }
    FitDayToMonth(date);
}

void StepMonthBack(Date& date) {
    if (--date.month < 1) {
        date.month = 12;
        --date.year;
        return;
    }
    // The earlier day is not remembered: 31 March 1998 steps back to 28 February, and a step
    // forward then gives 28 March.
    FitDayToMonth(date);
}

}  // namespace vantory
