#pragma once
// What the contacts window keeps from one of its openings to the next while
// the program runs, beside the register: each Contacts window reads it when
// it needs it and writes it when the user's choice changes it; it lives as
// long as the program (nothing of it is stored in a file).

#include "base/core/OptionsBlock.h"
#include "contacts/core/ContactColumns.h"

#include <array>

#include <string>

namespace vantory {

struct ContactsRunMemory {
    // The column widths of the options block read or written last: they
    // stand when "pelmopto" cannot be read as the window opens (all zero at
    // first: the defaults).
    std::int32_t contactWidthsSaved = 0;
    ContactColumnWidths contactColumnWidths{};
    // The file the last export chose (UTF-8): the next export's save dialog
    // proposes it, also in a later Contacts window.
    std::string lastExportFile;
};

inline ContactsRunMemory contactsRunMemory;

// The widths the list takes from `memory`: the saved ones, each held in range,
// or the defaults when none are saved.
inline std::array<int, kContactFieldCount> ListColumnWidths(const ContactsRunMemory& memory) {
    std::array<int, kContactFieldCount> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = memory.contactWidthsSaved == 1 ? SaneColumnWidth(memory.contactColumnWidths[c])
                                                   : kContactColumns[c].defaultWidth;
    return widths;
}

}  // namespace vantory
