#pragma once
// The plan of a whole notes import before anything is written, keeping the
// notes file's limits: 500 notes, 510 characters of text, one note per date.
// The events of one date share its note, one line each in time order
// ("09:30 Title: description"; an all-day event without the time), and a
// lone event's note is its title and text. What does not fit is cut, never
// inside a line break; a character Windows-1252 cannot hold becomes its
// nearest letter or "?"; an event without a valid date is left out. All of
// it goes into the report. A date that already has a note is skipped (and
// listed) unless `replace`; going over 500 notes refuses the whole import.

#include "calendar/core/NoteDateTable.h"
#include "datatool/core/CalendarEvent.h"
#include "datatool/core/ImportReport.h"
#include "datatool/core/InputProblem.h"
#include "datatool/core/PortableNote.h"

#include <span>
#include <string>
#include <vector>

namespace vantory::datatool {

struct NoteToSave {
    PortableNote note;  // text in Windows-1252 with CR LF
    bool replaces = false;
};

struct NoteImportPlan {
    std::vector<NoteToSave> notes;  // in the order of each date's first event
    InputProblems problems;         // any one refuses the whole import
    InputProblems skipped;          // dates that already have a note
    ImportReport report;            // what was left out or changed
};

struct NoteImportOptions {
    bool replace = false;
};

NoteImportPlan PlanNoteImport(std::span<const CalendarEvent> events, const NoteDateTable& stored,
                              const NoteImportOptions& options);

// A note's text from its events, in UTF-8 with LF: one event's title and
// text, or a line for each of several (already in time order).
std::string NoteTextOf(std::span<const CalendarEvent* const> events);

// "1998-11-25"
std::string IsoDate(const Date& date);

// A date the calendar can show and iCalendar can carry: years 1..9999.
bool IsValidNoteDate(const Date& date);

}  // namespace vantory::datatool
