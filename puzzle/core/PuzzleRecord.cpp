/*
 * Translates between the fixed byte layout of the puzzle record and board values or a path,
 * changing bytes in place so that the other fields keep what was read.
 */
#include "puzzle/core/PuzzleRecord.h"

#include "base/core/ByteField.h"

#include <algorithm>

namespace vantory {

PuzzleRecord::PuzzleRecord(std::span<const std::uint8_t> bytes) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), bytes_.begin());
}

std::int16_t PuzzleRecord::Difficulty() const {
    return static_cast<std::int16_t>(ReadUInt16(&bytes_[kDifficultyOffset]));
}

void PuzzleRecord::StoreBoard(const PuzzleBoard& board) {
    WriteUInt16(&bytes_[kDifficultyOffset], static_cast<std::uint16_t>(board.Difficulty()));
    WriteSources(kColumnSourceOffset, board.ColumnSource());
    WriteSources(kRowSourceOffset, board.RowSource());
}

PuzzleBoard::Sources PuzzleRecord::ReadSources(std::size_t offset) const {
    PuzzleBoard::Sources sources{};
    // Two bytes per number: entry 399 of the column source starts at 200 + 798 = 998, just before
    // the row source at 1000.
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i] = ReadUInt16(&bytes_[offset + 2 * i]);
    return sources;
}

void PuzzleRecord::WriteSources(std::size_t offset, const PuzzleBoard::Sources& sources) {
    for (std::size_t i = 0; i < sources.size(); ++i) WriteUInt16(&bytes_[offset + 2 * i], sources[i]);
}

std::string PuzzleRecord::PicturePath() const { return ReadText(&bytes_[kPathOffset], kPathWidth); }

bool PuzzleRecord::SetPicturePath(std::string_view path) {
    if (path.size() > kMaxPathLength) return false;
    WriteText(&bytes_[kPathOffset], kPathWidth, path);
    return true;
}

void PuzzleRecord::ClearPicturePath() {
    const auto field = std::span(bytes_).subspan(kPathOffset, kPathWidth);
    // Stops at the first zero: of the bytes "ab", zero, "c" only "ab" is cleared. Without a zero
    // the whole field is.
    std::fill(field.begin(), std::find(field.begin(), field.end(), std::uint8_t{0}), std::uint8_t{0});
}

}  // namespace vantory
