#pragma once
// What the export options dialog collects for one export (nothing is kept
// between exports). The defaults are the dialog's state on opening.

#include "contacts/core/ContactField.h"

#include <array>
#include <optional>
#include <string_view>

namespace vantory {

struct ExportOptions {
    // Position 1..9 of each item, indexed by ContactField; 0 leaves it out.
    std::array<int, kContactFieldCount> order{};
    bool pad = false;           // pad each item with spaces to its export length
    bool tabAfterItem = false;  // a TAB after each item
    bool newLine = true;        // each item on a line of its own, contacts under a separator line
    bool describe = true;       // labels (newLine) or a heading line (no newLine)
    bool tabAfterLabel = true;  // a TAB after each label
    std::optional<char> separator;  // between items, from position 2 on

    bool operator==(const ExportOptions&) const = default;
};

// An order edit's number: the value of its first character when that is a
// digit, else 0.
inline int OrderNumberFromText(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
}

// The separator edit's character: its first byte, none when it is empty.
inline std::optional<char> SeparatorFromText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return text[0];
}

}  // namespace vantory
