#pragma once
// A calendar file made ready for an iCalendar parser: a byte-order mark
// dropped, a file that is not UTF-8 read as Windows-1252 (with a warning in
// the report), and the quoted-printable values of vCalendar 1.0 decoded in
// their CHARSET and written as plain escaped iCalendar text.

#include "datatool/core/ImportReport.h"

#include <string>
#include <string_view>

namespace vantory::datatool {

std::string PrepareCalendarText(std::string_view file, ImportReport& report);

}  // namespace vantory::datatool
