#pragma once
// Which buttons the Director palette carries, in which order, and its grid.

#include "app/core/SharedState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vantory {

struct DirectorButton {
    std::int32_t command;
    int choiceIndex;  // into directorButtons; -1: always present
};

// Palette order, which is not the order of the directorButtons indexes.
inline constexpr std::array<DirectorButton, 16> kDirectorPaletteOrder{{
    {7, -1},                    // Minimize
    {8, -1},                    // Shut Down the Director Buttons
    {85, kDirectorFavourites},
    {50, kDirectorCalendar},
    {10, kDirectorContacts},
    {53, kDirectorWorld},
    {54, kDirectorNotes},
    {111, kDirectorPuzzle},
    {256, kDirectorClock},
    {108, kDirectorCycle},       // 108 and 109 form one exclusive pair
    {109, kDirectorStopCycling},
    {58, kDirectorOpenAndTile},
    {208, kDirectorHelp},
    {9, kDirectorOptions},
    {80, kDirectorNormalSize},
    {81, kDirectorShrink},
}};

// The commands of the palette's buttons from `directorButtons`.
std::vector<std::int32_t> DirectorPaletteCommands(const SharedState& s);

// The column count the palette is built with: 0 (and, against a damaged
// file, any value below 1) gives 2; 99 puts every button in one row.
std::int32_t DirectorColumnsToUse(std::int32_t directorColumns);

struct DirectorGrid {
    int columns = 0;
    int rows = 0;
    bool operator==(const DirectorGrid&) const = default;
};

// Rows filled left to right; never wider than the number of buttons.
DirectorGrid DirectorGridFor(std::int32_t directorColumns, int buttonCount);

}  // namespace vantory
