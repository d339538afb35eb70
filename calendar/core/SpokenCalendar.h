#pragma once
// The calendar's drawing in words, for assistive technology: a day names its
// weekday, its date and what its cell shows (today's colour, a note's flag);
// a month names what its box shows besides the days.

#include "calendar/core/Date.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantory {

// "red flag", "blue flag", "green flag", "purple flag"; empty for a value
// that draws no flag.
std::string FlagWords(std::int32_t flag);

// "Tuesday 22 December 2026, today, note with blue flag".
std::string SpokenDay(const Date& date, bool today, std::int32_t flag);

// What a month box shows besides its title and days: "current month" for
// today's month, then its dots ("red and purple flags"); empty for neither.
std::string SpokenMonthMarks(bool thisMonth, const std::vector<std::int32_t>& dotFlags);

}  // namespace vantory
