/*
 * Converts one contact between its nine texts and the fixed 890-byte record, both ways driven by
 * the offsets in kContactFieldWidths.
 */
#include "contacts/core/ContactRecord.h"

#include "base/core/ByteField.h"

namespace vantory {

ContactRecord BuildRecord(const ContactTexts& texts) {
    // The bytes start as zeros, so the 40 reserved ones need no writing.
    ContactRecord record;
    for (int f = 0; f < kContactFieldCount; ++f) {
        const auto field = static_cast<ContactField>(f);
        const ContactFieldWidths& w = WidthsOf(field);
        WriteText(record.bytes.data() + w.recordOffset, w.transferWidth, texts[field]);
    }
    return record;
}

ContactEntry EntryFromRecord(std::span<const std::uint8_t, ContactRecord::kSize> record,
                             std::int32_t recordIndex) {
    ContactEntry entry;
    entry.recordIndex = recordIndex;
    for (int f = 0; f < kContactFieldCount; ++f) {
        const auto field = static_cast<ContactField>(f);
        const ContactFieldWidths& w = WidthsOf(field);
        // One byte of the slot's width is left for the terminator: 99 for person, 199 for
        // comments.
        entry.texts[field] = ReadText(record.data() + w.recordOffset, w.entryWidth - 1);
    }
    return entry;
}

}  // namespace vantory
