#pragma once
// Notes as iCalendar (RFC 5545), written directly: each note is an all-day
// VEVENT on its date,
//   DTSTART;VALUE=DATE  the note's date
//   SUMMARY             the first line of the text (none when it is empty)
//   DESCRIPTION         the whole text (none for an empty one)
//   CATEGORIES          the flag: "No flag", "Red", "Blue", "Green", "Purple"
//   UID, DTSTAMP        made from the date alone (one note per date, and the
//                       notes file keeps no time of change), so the same
//                       notes always give the same file.
// Texts are UTF-8 with LF line breaks; backslash, comma, semicolon and line
// breaks are escaped, lines end with CR LF and are folded at 75 octets,
// never inside a character.

#include "datatool/core/PortableNote.h"

#include <span>
#include <string>

namespace vantory::datatool {

std::string WriteNotesCalendar(std::span<const PortableNote> notes);

}  // namespace vantory::datatool
