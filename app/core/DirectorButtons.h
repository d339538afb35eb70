#pragma once
// Which buttons the Director palette carries, in which order, and its grid.

#include "base/core/CommandIds.h"
#include "base/core/SharedState.h"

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
    {cmd::kMinimize, -1},
    {cmd::kShutDownDirector, -1},
    {cmd::kFavourites, kDirectorFavourites},
    {cmd::kCalendar, kDirectorCalendar},
    {cmd::kContacts, kDirectorContacts},
    {cmd::kWorldView, kDirectorWorld},
    {cmd::kNotes, kDirectorNotes},
    {cmd::kPuzzle, kDirectorPuzzle},
    {cmd::kClock, kDirectorClock},
    {cmd::kCycle, kDirectorCycle},  // with the next, one exclusive pair
    {cmd::kStopCycling, kDirectorStopCycling},
    {cmd::kTileAll, kDirectorOpenAndTile},
    {cmd::kHelp, kDirectorHelp},
    {cmd::kOptions, kDirectorOptions},
    {cmd::kNormalSize, kDirectorNormalSize},
    {cmd::kShrink, kDirectorShrink},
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
