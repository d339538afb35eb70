#pragma once
// Notes as iCalendar (RFC 5545), read and written with libical: each note
// is an all-day VEVENT on its date,
//   DTSTART;VALUE=DATE  the note's date
//   SUMMARY             the first line of the text
//   DESCRIPTION         the whole text (none for an empty one)
//   CATEGORIES          the flag: "No flag", "Red", "Blue", "Green", "Purple"
//   UID, DTSTAMP        made from the date alone (one note per date, and the
//                       notes file keeps no time of change), so the same
//                       notes always give the same file.
// Texts are UTF-8 with LF line breaks on both sides.

#include "datatool/core/CalendarEvent.h"
#include "datatool/core/ImportReport.h"
#include "datatool/core/InputProblem.h"
#include "datatool/core/PortableNote.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

std::string WriteNotesCalendar(std::span<const PortableNote> notes);

struct ReadNotes {
    std::vector<CalendarEvent> events;  // every VEVENT with a date, numbered from 1
    InputProblems problems;             // the input cannot be read as it stands
    ImportReport report;                // what was left out, changed or noticed
};

// Every VEVENT of the file (after PrepareCalendarText): the date of its
// DTSTART (a timed event's in the local time zone, from TZ or the system),
// its SUMMARY and DESCRIPTION, and the first CATEGORIES value that names a
// flag (kFlagNotChosen when none does, so the store's default applies).
// An event without a usable DTSTART is left out; a recurrence, a place, a
// reminder and other categories are reported as not kept; to-dos and
// journal entries as not imported. Errors libical marks in properties no
// note uses, and empty values, are warnings.
ReadNotes ReadNotesCalendar(std::string_view file);

}  // namespace vantory::datatool
