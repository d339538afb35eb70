#pragma once
// The encodings of property values that vCard and vCalendar 1.0 share:
// quoted-printable, and the character sets a CHARSET parameter names.

#include <optional>
#include <string>
#include <string_view>

namespace vantory::datatool {

// "Caf=E9" to "Caf\xE9"; an '=' not followed by two hex digits stays.
std::string DecodeQuotedPrintable(std::string_view s);

// `bytes` in the character set `charset` names (upper case; empty: not
// named) as UTF-8: UTF-8 and US-ASCII as they are, ISO-8859-1 and
// Windows-1252 converted, and bytes that are not UTF-8 read as Windows-1252
// (an old file in the Windows code page). Another character set gives
// nullopt and `problem`.
std::optional<std::string> CharsetToUtf8(std::string_view bytes, std::string_view charset, std::string& problem);

}  // namespace vantory::datatool
