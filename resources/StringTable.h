#pragma once
// The string table of hint texts, keyed by command identifier. Each entry is
// the status-line hint (a single space), a line break, then the tooltip text.
// Standard C++ only, so that any layer can look a text up.

#include <span>
#include <string_view>

namespace vantory {

struct StringEntry {
    int id;
    std::string_view text;  // " \n" followed by the tooltip text
};

// Every entry, in table order.
std::span<const StringEntry> StringTable();

// The whole entry of that number, or empty when the table has none.
std::string_view LoadString(int id);

// The part after the line break: what the tooltip of button `id` shows.
// Empty when the table has no entry.
std::string_view TooltipText(int id);

}  // namespace vantory
