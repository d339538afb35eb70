#pragma once
// What an edit field of a dialog takes: only text the data files can hold
// (Windows-1252), digits only for some, and at most `limit` bytes as stored,
// where a line break takes the two bytes CR LF.

#include <QString>
#include <optional>

namespace vantory {

struct EditRules {
    int limit = 0;  // 0: no limit
    bool digitsOnly = false;
    bool lineBreaks = false;  // a field of several lines
};

// The bytes `text` takes in a file: one a character, two a line break.
int StoredLength(const QString& text);

// What of `inserted` goes into a field whose text keeps `keptLength` stored
// bytes around the insertion: nullopt when the insertion is refused (a
// character outside the code page, a non-digit), else the text cut where the
// limit is reached, never inside a line break. Line breaks arrive as "\n"
// (CR LF and a lone CR from a paste become one).
std::optional<QString> AcceptedInsertion(const QString& inserted, int keptLength, const EditRules& rules);

}  // namespace vantory
