#pragma once
// The coloured flag of a note, stored as an int32 in its record. A stored
// value outside 1..4 shows no flag anywhere.

#include <cstdint>

namespace vantory {

enum class NoteFlag : std::int32_t {
    None = 0,
    Red = 1,
    Blue = 2,
    Green = 3,
    Purple = 4,
};

// Held in memory only, by the notes window, while no flag has been chosen;
// a save stores Purple instead.
inline constexpr std::int32_t kFlagNotChosen = 99;

// Whether a stored flag value draws a flag picture or dot.
constexpr bool ShowsFlag(std::int32_t flag) { return flag >= 1 && flag <= 4; }

}  // namespace vantory
