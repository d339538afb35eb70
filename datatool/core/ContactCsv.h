#pragma once
// Contacts as CSV (RFC 4180): a header row of the list's column titles, then
// one row per contact with the nine fields in column order, UTF-8, rows
// ending CR LF. A field is quoted when it holds a comma, a quote or a line
// break; quotes inside are doubled; line breaks inside stay CR LF.

#include "contacts/core/ContactTexts.h"
#include "datatool/core/ContactView.h"
#include "datatool/core/VCardReader.h"

#include <span>
#include <string>
#include <string_view>

namespace vantory::datatool {

std::string WriteContactsCsv(std::span<const ContactTexts> contacts);
// The header row, and one contact's row, appended to `out`.
void AppendCsvHeader(std::string& out);
void AppendCsvRow(std::string& out, const ContactView& contact);
inline void AppendCsvRow(std::string& out, const ContactTexts& contact) { AppendCsvRow(out, ViewOf(contact)); }

// Reads contacts by the column headings (case and surrounding blanks
// aside): our own nine columns in order, or the layout of Google Contacts
// (current or older), Outlook or Thunderbird (CsvLayouts.h). There the
// first, middle and last name are joined into the person, the first e-mail
// address and phone number set are taken, the home address (else the
// business one) with its parts on lines of their own, the notes as the
// comments; what else is set, and headings the layout does not know, go
// into the report. Headings in no known layout refuse the file. Commas or
// semicolons separate the fields, as the header row shows; a file that is
// not valid UTF-8 is read as Windows-1252. Line breaks in the texts become LF.
ReadContacts ReadContactsCsv(std::string_view file);

}  // namespace vantory::datatool
