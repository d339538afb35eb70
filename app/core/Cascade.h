#pragma once
// The two cascades of the main window, driven through the shared counters
// tileX, tileY, tileStepX, tileStepY.
//
// Open and Tile all Windows (command 58, and the start of cycling):
//   BeginTileAll; for each step of kTileAllSteps open the window when it is
//   not open, then, for placed steps, put it at TilePosition (top, not
//   activated) and, unless it is the last, AdvanceTile; EndTileAll.
// Favorites (command 85), after the options reader:
//   BeginFavouritesCascade; for each of kFavouriteSteps in order, a chosen
//   window is opened when needed and put at NextFavouritePosition, an
//   unchosen open one is shut down (FavouriteChange).

#include "base/core/SharedState.h"
#include "base/core/WorkingWindow.h"

#include <array>

namespace vantory {

struct TileStep {
    WorkingWindow window;
    bool placed;  // the clock is only opened and keeps its own place
};

inline constexpr std::array<TileStep, 6> kTileAllSteps{{
    {WorkingWindow::Calendar, true},
    {WorkingWindow::Clock, false},
    {WorkingWindow::WorldView, true},
    {WorkingWindow::Notes, true},
    {WorkingWindow::Contacts, true},
    {WorkingWindow::Puzzle, true},  // last, so on top
}};

// tiling := 77; from (10, 90), or (10, 0) while the Director palette runs.
void BeginTileAll(SharedState& s);
inline ScreenPoint TilePosition(const SharedState& s) { return {s.tileX, s.tileY}; }
void AdvanceTile(SharedState& s);
inline void EndTileAll(SharedState& s) { s.tiling = 0; }

struct FavouriteStep {
    WorkingWindow window;
    int favouriteIndex;
};

inline constexpr std::array<FavouriteStep, 5> kFavouriteSteps{{
    {WorkingWindow::Calendar, kFavouriteCalendar},
    {WorkingWindow::Contacts, kFavouriteContacts},
    {WorkingWindow::WorldView, kFavouriteWorld},
    {WorkingWindow::Notes, kFavouriteNotes},
    {WorkingWindow::Puzzle, kFavouritePuzzle},
}};

// Counters one step before (0, 0), so the first favourite lands there.
void BeginFavouritesCascade(SharedState& s);
// Advances, then gives the position for the next chosen window.
ScreenPoint NextFavouritePosition(SharedState& s);

enum class FavouriteAction {
    Keep,      // not chosen and not open
    Open,      // chosen: open when not open, then place (and raise) it
    ShutDown,  // not chosen but open: its ShutDown hook
};
FavouriteAction FavouriteChange(const SharedState& s, WorkingWindow window, int favouriteIndex);

}  // namespace vantory
