#pragma once
// The calendar's table of note dates and flags, rebuilt from "pelmotnf"
// whenever the calendar opens and whenever the change signal is seen.

#include "calendar/core/Date.h"

#include <array>
#include <cstdint>

namespace vantory {

struct CalendarNoteEntry {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t flag = 0;
    std::int32_t recordIndex = 0;

    bool operator==(const CalendarNoteEntry&) const = default;
};

// Room for 502 entries; the reader fills at most 501.
using CalendarNoteTable = std::array<CalendarNoteEntry, 502>;
inline constexpr std::int32_t kCalendarNotesRead = 501;

// Fills entry n from record n of the notes file (at most 501 records) and
// returns the number filled; 0 when the file cannot be read.
std::int32_t ReadCalendarNotes(CalendarNoteTable& table);

// The flag of the last of the first `count` entries that falls on `date`;
// 0 when none does. Only results 1..4 draw a flag (ShowsFlag).
std::int32_t FlagForDate(const Date& date, const CalendarNoteTable& table, std::int32_t count);

}  // namespace vantory
