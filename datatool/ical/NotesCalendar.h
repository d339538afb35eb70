#pragma once
// Calendars read with libical (loaded when first needed, IcalLibrary.h);
// the notes are written without it (CalendarWriter.h). Texts are UTF-8 with
// LF line breaks on both sides.

#include "datatool/core/CalendarWriter.h"
#include "datatool/core/CalendarEvent.h"
#include "datatool/core/ImportReport.h"
#include "datatool/core/InputProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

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
