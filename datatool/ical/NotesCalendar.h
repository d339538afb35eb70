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

#include "datatool/core/InputProblem.h"
#include "datatool/core/PortableNote.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

std::string WriteNotesCalendar(std::span<const PortableNote> notes);

struct ReadNotes {
    std::vector<PortableNote> notes;  // every VEVENT, numbered from 1
    InputProblems problems;           // the input cannot be read as it stands
};

// Every VEVENT of the file: the date of its DTSTART (a date-time gives its
// own date), DESCRIPTION as the text or else SUMMARY, and the first
// CATEGORIES value that names a flag (kFlagNotChosen when none does, so the
// store's default applies). Errors libical marks in the input are problems.
ReadNotes ReadNotesCalendar(std::string_view file);

}  // namespace vantory::datatool
