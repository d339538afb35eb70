#pragma once
// One record of the contacts file "pelmosee": 890 bytes, no padding, record n
// at byte 890 * n. Every text is zero-terminated inside its fixed field.
//
//   offset  size  field
//        0    40  reserved (never interpreted; written as zeros)
//       40     2  category
//       42   100  person
//      142   100  organization
//      242   100  address (may hold CR LF)
//      342    30  phone
//      372   100  email
//      472    20  ref1
//      492    20  ref2
//      512   378  comments (may hold CR LF; never more than 199 characters written)

#include "base/core/FileSystem.h"
#include "contacts/core/ContactEntry.h"
#include "contacts/core/ContactTexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vantory {

struct ContactRecord {
    static constexpr std::size_t kSize = 890;
    std::array<std::uint8_t, kSize> bytes{};
};

// Each text with its terminator at its field, every other byte zero.
ContactRecord BuildRecord(const ContactTexts& texts);

// The record's texts cut to the register slot's widths, so a field written
// elsewhere without a terminator, or an over-long comment, cannot overrun.
ContactEntry EntryFromRecord(std::span<const std::uint8_t, ContactRecord::kSize> record,
                             std::int32_t recordIndex);

}  // namespace vantory
