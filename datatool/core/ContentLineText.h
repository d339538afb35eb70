#pragma once
// The text pieces of a content line that vCard and iCalendar share, for the
// readers, the calendar writer and the folder sync alike.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantory::datatool {

// Names and parameter keys compare in ASCII upper case.
std::string UpperAscii(std::string_view s);

// The colon that ends the name and parameters: the first outside double
// quotes; npos when there is none.
std::size_t ValueColon(std::string_view line);

// Appends `logical` as written: folded so that a physical line holds at most
// 75 octets (the blank that starts a continuation included), never inside a
// UTF-8 character, each ending CR LF.
void AppendFolded(std::string& out, std::string_view logical);

// Appends a text value escaped as both formats escape it: backslash, comma,
// semicolon and line break (LF, written "\n"); a CR is dropped.
void AppendEscapedText(std::string& out, std::string_view utf8);

}  // namespace vantory::datatool
