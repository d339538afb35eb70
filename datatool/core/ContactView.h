#pragma once
// A contact's nine texts as views, in Windows-1252 as the file holds them:
// into a ContactTexts, or straight into a record of "pelmosee", so that an
// export reads the file without copying every text first.

#include "contacts/core/ContactField.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactTexts.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace vantory::datatool {

struct ContactView {
    std::array<std::string_view, kContactFieldCount> fields;

    std::string_view operator[](ContactField f) const { return fields[static_cast<std::size_t>(f)]; }
};

inline ContactView ViewOf(const ContactTexts& t) {
    ContactView v;
    for (int f = 0; f < kContactFieldCount; ++f) v.fields[static_cast<std::size_t>(f)] = t[static_cast<ContactField>(f)];
    return v;
}

// The texts as the register takes them (EntryFromRecord): up to the first
// zero, and no more than a slot holds.
inline ContactView ViewOfRecord(std::span<const std::uint8_t, ContactRecord::kSize> record) {
    ContactView v;
    for (int f = 0; f < kContactFieldCount; ++f) {
        const ContactFieldWidths& w = WidthsOf(static_cast<ContactField>(f));
        const auto* text = reinterpret_cast<const char*>(record.data() + w.recordOffset);
        const void* zero = std::memchr(text, 0, w.entryWidth - 1);
        const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : w.entryWidth - 1;
        v.fields[static_cast<std::size_t>(f)] = std::string_view(text, n);
    }
    return v;
}

}  // namespace vantory::datatool
