/*
 * Reads and writes the fields of a note directly in its raw bytes, at the offsets the header
 * gives. Each setter touches its own field only, so the reserved bytes survive when a record is
 * copied and changed.
 */
#include "calendar/core/NoteRecord.h"

#include "base/core/ByteField.h"

#include <algorithm>

namespace vantory {

NoteRecord NoteRecord::FromBytes(std::span<const std::uint8_t, kSize> data) {
    NoteRecord record;
    std::copy(data.begin(), data.end(), record.bytes.begin());
    return record;
}

Date NoteRecord::date() const {
    return Date{ReadInt32(&bytes[kYearOffset]), ReadInt32(&bytes[kMonthOffset]),
                ReadInt32(&bytes[kDayOffset])};
}

std::int32_t NoteRecord::flag() const { return ReadInt32(&bytes[kFlagOffset]); }

std::string NoteRecord::text() const { return ReadText(&bytes[kTextOffset], kTextSize); }

void NoteRecord::SetDate(const Date& date) {
    WriteInt32(&bytes[kYearOffset], date.year);
    WriteInt32(&bytes[kMonthOffset], date.month);
    WriteInt32(&bytes[kDayOffset], date.day);
}

void NoteRecord::SetFlag(std::int32_t flag) { WriteInt32(&bytes[kFlagOffset], flag); }

void NoteRecord::SetText(std::string_view text) {
    // Not WriteText: a full-width note is stored without its terminator.
    const std::size_t n = std::min(text.size(), kTextSize);
    auto* field = &bytes[kTextOffset];
    std::copy_n(text.begin(), n, field);
    // Clears the rest of the field, so no tail of a longer earlier text remains in the record.
    std::fill(field + n, field + kTextSize, std::uint8_t{0});
}

NoteRecord NoteRecordAt(std::span<const std::uint8_t> file, std::size_t n) {
    // Record 2 covers bytes 1100 to 1649. Nothing is checked here: the span must hold the full 550
    // bytes from that start, or the behaviour is undefined.
    return NoteRecord::FromBytes(file.subspan(n * NoteRecord::kSize).first<NoteRecord::kSize>());
}

}  // namespace vantory
