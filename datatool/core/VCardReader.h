#pragma once
// Reads the contacts of a vCard file of version 2.1, 3.0 or 4.0 (a card
// without VERSION is taken as 2.1, as abook writes them). Folded lines,
// quoted-printable values and the escapes of each version are undone;
// values in UTF-8 stay so, values marked as ISO-8859-1 or Windows-1252 (or,
// unmarked, not valid UTF-8) are converted. The person comes from FN, or
// from N as "Family, Given"; the first (or preferred) ADR, TEL and EMAIL are
// taken; NOTE lines become the comments; see VCardWriter.h for the rest.
// Line breaks in the texts are LF. What a card holds that the contacts
// cannot keep (a second e-mail address, a birthday, its groups, ...) is
// reported, never guessed into another field.

#include "datatool/core/ImportReport.h"
#include "datatool/core/InputProblem.h"
#include "datatool/core/PortableContact.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

struct ReadContacts {
    std::vector<PortableContact> contacts;
    InputProblems problems;      // the input cannot be read as it stands
    ImportReport report;         // what was left out or changed in reading
    ItemKind kind = kCardItems;  // what one contact is called in reports
};

ReadContacts ReadVCards(std::string_view file);

// Whether a file looks like vCard rather than CSV.
bool LooksLikeVCard(std::string_view file);

}  // namespace vantory::datatool
