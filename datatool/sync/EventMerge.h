#pragma once
// The notes vdir's events: the change of a note written into its existing
// calendar file so that every property a note does not hold (a time of
// day, a recurrence, an alarm, the event's UID) stays as it was.

#include "datatool/core/PortableNote.h"

#include <string>
#include <string_view>

namespace vantory::datatool {

// `ics` with the first VEVENT's properties rewritten where `from` (what it
// holds now) and `to` differ: a new text rewrites SUMMARY (its first line)
// and DESCRIPTION (the whole, none when empty); a new flag replaces the
// flag's name among the CATEGORIES values (or adds one); a new date
// rewrites DTSTART as an all-day date and drops DTEND and DURATION. Lines of
// components inside the event (VALARM) and every other line stay byte for
// byte. Texts are UTF-8 with LF line breaks.
std::string MergeEvent(std::string_view ics, const PortableNote& from, const PortableNote& to);

}  // namespace vantory::datatool
