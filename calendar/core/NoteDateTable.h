#pragma once
// The notes window's table of the notes file: entry i describes record i.
// It is kept in step with the file by the operations of NotesFile instead of
// being re-read.

#include <array>
#include <cstdint>

namespace vantory {

struct NoteDateEntry {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t flag = 0;

    bool operator==(const NoteDateEntry&) const = default;
};

struct NoteDateTable {
    // Also the limit of stored notes: a new note is refused at 500.
    static constexpr std::int32_t kCapacity = 500;

    std::array<NoteDateEntry, kCapacity> entries{};
    std::int32_t noteCount = 0;  // entries in use
};

}  // namespace vantory
