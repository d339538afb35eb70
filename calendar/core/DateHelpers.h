#pragma once
// The date rules shared by the calendar, its month view and the notes window.
// Weekday numbers run 1 = Monday .. 7 = Sunday; week rows start on Sunday.

#include "base/core/Clock.h"
#include "calendar/core/Date.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vantory {

// The date of a clock reading.
Date DateOf(const LocalTime& time);

// The local date, read through the clock seam (base/core/Clock.h).
Date Today();

// Milliseconds from `now` to the next local midnight (a day of 23 or 25
// hours included), at least 1.
std::int64_t MillisecondsToMidnight(const LocalTime& now);

// "January" .. "November" for 1..11; every other value, 12 included, gives
// "December".
std::string_view MonthName(std::int32_t month);

// "Monday" .. "Sunday" for 1..7; an empty text for any other value.
std::string_view DayName(std::int32_t weekday);

// 1 = Monday .. 7 = Sunday, proleptic Gregorian.
std::int32_t WeekdayOf(const Date& date);

bool IsLeapYear(std::int32_t year);

// 30 for April, June, September, November; 28 or 29 for February; 31 for
// every other month number.
std::int32_t DaysInMonth(std::int32_t month, std::int32_t year);

// 0..6: the column of day 1 in a week row that starts with Sunday. Grid cell
// p (from 1, seven to a row) then holds day p - FirstColumn.
std::int32_t FirstColumn(std::int32_t month, std::int32_t year);

// The date moved into the Gregorian calendar: month into 1..12, day into
// 1..DaysInMonth (so 31 April becomes 30 April, 29 February 2001 the 28th).
Date FittedDate(Date date);

// The notes window's date line: "5 March 1998".
std::string DateLine(const Date& date);

// The notes window's single steps; each keeps the date valid.
void StepDayForward(Date& date);
void StepDayBack(Date& date);
// Month steps keep the day, except that a day over 27 is fitted to the new
// month: 31 becomes 30 in a 30-day month, and in February any day over 27
// becomes February's last day (so 28 becomes 29 in a leap year).
void StepMonthForward(Date& date);
void StepMonthBack(Date& date);

}  // namespace vantory
