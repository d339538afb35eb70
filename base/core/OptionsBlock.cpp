/*
 * Converts the options record between its raw bytes and named fields. Decode keeps a copy of the
 * whole record, and Encode starts from that copy and overwrites only the named fields, so bytes
 * that belong to no field survive a round trip. Both must use the same offsets.
 */
#include "base/core/OptionsBlock.h"

#include "base/core/ByteField.h"

#include <algorithm>

namespace vantory {
namespace {

template <std::size_t N>
void ReadInts(const std::uint8_t* from, std::array<std::int32_t, N>& to) {
    // Entries lie 4 bytes apart, so entry 3 starts at from + 12; the caller must provide 4 * N
    // readable bytes.
    for (std::size_t i = 0; i < N; ++i) to[i] = ReadInt32(from + 4 * i);
}

template <std::size_t N>
void WriteInts(std::uint8_t* to, const std::array<std::int32_t, N>& from) {
    for (std::size_t i = 0; i < N; ++i) WriteInt32(to + 4 * i, from[i]);
}

}  // namespace

OptionsBlock OptionsBlock::Created() {
    OptionsBlock block;
    block.directorColumns = kDefaultDirectorColumns;
    // The normal-size and shrink buttons start at 0, the other used ones as chosen; entries past
    // the used count keep their initial value.
    for (int i = 0; i < kDirectorButtonUsedCount; ++i)
        block.directorButtons[i] = (i == kDirectorNormalSize || i == kDirectorShrink) ? 0 : kChosen;
    for (int i = 0; i < kFavouriteUsedCount; ++i) block.favourites[i] = kChosen;
    return block;
}

OptionsBlock OptionsBlock::Decode(std::span<const std::uint8_t, kSize> data) {
    OptionsBlock block;
    std::copy(data.begin(), data.end(), block.bytes.begin());
    const std::uint8_t* p = data.data();
    block.contactWidthsSaved = ReadInt32(p + kContactWidthsSavedOffset);
    ReadInts(p + kContactColumnWidthsOffset, block.contactColumnWidths);
    block.directorColumns = ReadInt32(p + kDirectorColumnsOffset);
    ReadInts(p + kDirectorButtonsOffset, block.directorButtons);
    ReadInts(p + kFavouritesOffset, block.favourites);
    return block;
}

std::array<std::uint8_t, OptionsBlock::kSize> OptionsBlock::Encode() const {
    std::array<std::uint8_t, kSize> out = bytes;
    std::uint8_t* p = out.data();
    WriteInt32(p + kContactWidthsSavedOffset, contactWidthsSaved);
    WriteInts(p + kContactColumnWidthsOffset, contactColumnWidths);
    WriteInt32(p + kDirectorColumnsOffset, directorColumns);
    WriteInts(p + kDirectorButtonsOffset, directorButtons);
    WriteInts(p + kFavouritesOffset, favourites);
    return out;
}

}  // namespace vantory
