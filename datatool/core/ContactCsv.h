#pragma once
// Contacts as CSV (RFC 4180): a header row of the list's column titles, then
// one row per contact with the nine fields in column order, UTF-8, rows
// ending CR LF. A field is quoted when it holds a comma, a quote or a line
// break; quotes inside are doubled; line breaks inside stay CR LF.

#include "contacts/core/ContactTexts.h"
#include "datatool/core/VCardReader.h"

#include <span>
#include <string>
#include <string_view>

namespace vantory::datatool {

std::string WriteContactsCsv(std::span<const ContactTexts> contacts);
// The header row, and one contact's row, appended to `out`.
void AppendCsvHeader(std::string& out);
void AppendCsvRow(std::string& out, const ContactTexts& contact);

// Reads a file written as above. The header must name the nine columns in
// order (case and surrounding blanks aside); a file that is not valid UTF-8
// is read as Windows-1252. Line breaks in the texts become LF.
ReadContacts ReadContactsCsv(std::string_view file);

}  // namespace vantory::datatool
