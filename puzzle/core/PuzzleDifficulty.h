#pragma once
// The four levels of the puzzle and their square grids. The level is stored
// as a signed 16-bit value in the puzzle file; anything else is no level.

#include <array>
#include <cstdint>
#include <optional>

namespace vantory {

enum class PuzzleDifficulty : std::int16_t { Easy = 0, Medium = 1, Hard = 2, VeryHard = 3 };

struct DifficultyGrid {
    PuzzleDifficulty difficulty;
    std::int32_t side;    // G: cells per column and per row
    std::int32_t pieces;  // P = G * G
};

inline constexpr std::array<DifficultyGrid, 4> kDifficultyGrids{{
    {PuzzleDifficulty::Easy, 4, 16},
    {PuzzleDifficulty::Medium, 8, 64},
    {PuzzleDifficulty::Hard, 10, 100},
    {PuzzleDifficulty::VeryHard, 20, 400},
}};

inline constexpr std::int32_t kMaxPieces = 400;

// The level of a stored value, or nullopt when the value names none.
inline constexpr std::optional<PuzzleDifficulty> DifficultyFromValue(std::int32_t value) {
    if (value < 0 || value >= static_cast<std::int32_t>(kDifficultyGrids.size())) return std::nullopt;
    return static_cast<PuzzleDifficulty>(value);
}

// A value cast into the enum from outside 0..3 answers the easy grid.
inline constexpr const DifficultyGrid& GridOf(PuzzleDifficulty d) {
    const auto i = static_cast<std::size_t>(static_cast<std::uint16_t>(d));
    return kDifficultyGrids[i < kDifficultyGrids.size() ? i : 0];
}

}  // namespace vantory
