#pragma once
// One record of the notes file "pelmotnf", 550 bytes. Signed 32-bit
// little-endian integers, single-byte (Windows-1252) text.
//
//   offset  width  field
//        0      4  year      full year, e.g. 1998
//        4      4  month     1..12
//        8      4  day       1..31
//       12      4  flag      NoteFlag value
//       16     24  reserved  never interpreted; carried over from whatever
//                            the record buffer held before
//       40    510  text      lines separated by CR LF; ends at the first zero
//                            byte, or fills all 510 bytes without one
//
// Record n starts at byte n * 550; a trailing piece shorter than 550 bytes is
// not a record.

#include "calendar/core/Date.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantory {

struct NoteRecord {
    static constexpr std::size_t kSize = 550;
    static constexpr std::size_t kYearOffset = 0;
    static constexpr std::size_t kMonthOffset = 4;
    static constexpr std::size_t kDayOffset = 8;
    static constexpr std::size_t kFlagOffset = 12;
    static constexpr std::size_t kReservedOffset = 16;
    static constexpr std::size_t kReservedSize = 24;
    static constexpr std::size_t kTextOffset = 40;
    static constexpr std::size_t kTextSize = 510;

    std::array<std::uint8_t, kSize> bytes{};

    static NoteRecord FromBytes(std::span<const std::uint8_t, kSize> data);

    Date date() const;
    std::int32_t flag() const;
    // The bytes before the first zero, at most 510 of them.
    std::string text() const;

    void SetDate(const Date& date);
    void SetFlag(std::int32_t flag);
    // Stores the text with its terminating zero and zeros after it; a text of
    // 510 bytes fills the field without one, a longer text is cut to 510.
    void SetText(std::string_view text);
};

// The number of whole records in a notes file of `fileSize` bytes.
constexpr std::size_t WholeNoteRecords(std::size_t fileSize) {
    return fileSize / NoteRecord::kSize;
}

// Record n of a notes file's content; n must be below WholeNoteRecords.
NoteRecord NoteRecordAt(std::span<const std::uint8_t> file, std::size_t n);

}  // namespace vantory
