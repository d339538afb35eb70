#pragma once
// The CSV layouts contacts are read in, each a table from column heading to
// what the column holds: our own (the list's nine column titles), Google
// Contacts' current and older exports, Outlook's and Thunderbird's. Headings
// are compared without case and surrounding blanks.

#include <span>
#include <string_view>

namespace vantory::datatool {

enum class CsvRole {
    Category,
    Person,        // the whole name, ours, or a display name used when no part is set
    FirstName,     // first, middle and last are joined into the person
    MiddleName,
    LastName,
    Organization,
    Email,         // the first set of these columns is kept
    Phone,         // the first set of these columns is kept
    HomeAddress,   // the parts joined with line breaks
    HomeWhole,     // a whole address, taken before the parts
    WorkAddress,   // taken when no home address is set
    WorkWhole,
    Comments,
    Ref1,
    Ref2,
    Unkept,    // a value of the person's that the contacts cannot keep: reported when set
    Label,     // what kind another column's value is ("Home", "Work"): nothing of its own
};

struct CsvColumn {
    std::string_view heading;
    CsvRole role;
};

struct CsvLayout {
    std::string_view name;                  // "Google Contacts"
    std::span<const CsvColumn> columns;
    std::span<const std::string_view> marks;  // headings that must all be there
    bool exact = false;                      // every heading in order, and nothing else (ours)
};

std::span<const CsvLayout> CsvLayouts();

}  // namespace vantory::datatool
