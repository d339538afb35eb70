#pragma once
// The one record of the puzzle file "pelmopz": 2700 bytes at offset 0,
// integers little-endian. The record keeps the bytes as read, so the reserved
// areas and anything after the path's zero are written back unchanged.
//
//   offset  size  field
//        0   198  reserved (zero when created)
//      198     2  difficulty of the saved board, signed 16-bit (0..3)
//      200   800  column source: 400 unsigned 16-bit cell numbers
//     1000   800  row source: 400 unsigned 16-bit cell numbers
//     1800   400  reserved (zero when created)
//     2200   500  custom picture path, zero-terminated, zero-filled after;
//                 empty means the default picture; at most 499 bytes
//
// Only the first 16, 64, 100 or 400 cell numbers of each array mean anything;
// all 400 are stored. A zero record is an easy board whose every cell shows
// the top-left piece, with the default picture.

#include "puzzle/core/PuzzleBoard.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantory {

class PuzzleRecord {
public:
    static constexpr std::size_t kSize = 2700;
    static constexpr std::size_t kDifficultyOffset = 198;
    static constexpr std::size_t kColumnSourceOffset = 200;
    static constexpr std::size_t kRowSourceOffset = 1000;
    static constexpr std::size_t kPathOffset = 2200;
    static constexpr std::size_t kPathWidth = 500;
    static constexpr std::size_t kMaxPathLength = kPathWidth - 1;

    PuzzleRecord() = default;  // the zero record
    // The first kSize bytes of `bytes`, which must hold at least that many.
    explicit PuzzleRecord(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }

    std::int16_t Difficulty() const;
    PuzzleBoard::Sources ColumnSource() const { return ReadSources(kColumnSourceOffset); }
    PuzzleBoard::Sources RowSource() const { return ReadSources(kRowSourceOffset); }
    // The difficulty and both whole arrays of `board`.
    void StoreBoard(const PuzzleBoard& board);

    // The path bytes before the first zero (the file's bytes, not converted).
    std::string PicturePath() const;
    // Zero-fills the field and stores `path`; false, nothing changed, when
    // it is longer than kMaxPathLength.
    bool SetPicturePath(std::string_view path);
    // The bytes of the path up to its zero become zero; the rest stays.
    void ClearPicturePath();

private:
    PuzzleBoard::Sources ReadSources(std::size_t offset) const;
    void WriteSources(std::size_t offset, const PuzzleBoard::Sources& sources);

    std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace vantory
