#pragma once
// One event of a calendar file as a note can use it: its date (a timed
// event's in the user's time zone), its time of day, its title and text in
// UTF-8 with LF line breaks, its flag, and its place in the file.

#include "calendar/core/Date.h"
#include "calendar/core/NoteFlag.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantory::datatool {

struct CalendarEvent {
    int number = 0;  // VEVENT, from 1
    Date date;
    std::optional<int> minute;  // after midnight; none for an all-day event
    std::string summary;
    std::string description;
    std::int32_t flag = kFlagNotChosen;  // 0..4, or kFlagNotChosen when the file names none

    bool operator==(const CalendarEvent&) const = default;
};

}  // namespace vantory::datatool
