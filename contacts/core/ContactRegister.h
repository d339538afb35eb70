#pragma once
// The contacts in memory: a fixed table of slots mirroring "pelmosee". The
// list lines of the contacts window point at slots, so slots never move while
// the window shows them; only a reload rearranges them.

#include "contacts/core/ContactEntry.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantory {

struct ContactRegister {
    static constexpr std::int32_t kSlotCount = 2010;
    static constexpr std::int32_t kContactLimit = 2000;  // a new contact is refused at this count

    std::array<ContactEntry, kSlotCount> entries;  // the slots
    std::int32_t entryCount = 0;  // slots in use; after a load slot i holds record i

    ContactEntry& Slot(int i) { return entries[static_cast<std::size_t>(i)]; }
    const ContactEntry& Slot(int i) const { return entries[static_cast<std::size_t>(i)]; }
};

// The register of the program's run: empty at start, filled when the contacts
// window opens.
extern ContactRegister contactRegister;

}  // namespace vantory
