#pragma once
// The process-wide variables through which the windows cooperate. Windows
// never message each other: they set their own open flag, read the others'
// and the main window decides from them what to open, raise, hide or show.
// Everything here is used on the user-interface thread only.
//
// Window references (main window, working windows, frame handle, palette,
// tool-bar gadgets) are not here: they are Qt objects and live, guarded, in
// base/gui beside the windows they point to.

#include <cstdint>

namespace vantory {

// Fixed "on" values of the flags.
inline constexpr std::int32_t kClosed = 0;
inline constexpr std::int32_t kOpen = 77;         // a window open, an activity running
inline constexpr std::int32_t kRunning = 77;      // tiling, cycling
inline constexpr std::int32_t kBeingBuilt = 99;   // notes window built, set-up not yet run
inline constexpr std::int32_t kShowing = 1;       // contact, options, about dialogs; Director palette
inline constexpr std::int32_t kShowSelectedDate = 77;  // notesForSelectedDate
inline constexpr std::int32_t kChosen = 1;        // directorButtons / favourites; anything else is not

// mainWindowState
inline constexpr std::int32_t kMainNormal = 0;
inline constexpr std::int32_t kMainShrunk = 1;
inline constexpr std::int32_t kMainHidden = 2;  // hidden or minimized

// directorColumns
inline constexpr std::int32_t kDefaultDirectorColumns = 2;
inline constexpr std::int32_t kAllInOneRow = 99;

// cyclePosition: the window the next cycling tick brings to the top.
inline constexpr std::int32_t kCycleCalendar = 1;
inline constexpr std::int32_t kCycleWorld = 2;
inline constexpr std::int32_t kCycleNotes = 3;
inline constexpr std::int32_t kCycleContacts = 4;
inline constexpr std::int32_t kCyclePuzzle = 5;

// The cascade step, set again at the start of every cascade.
inline constexpr std::int32_t kTileStepX = 70;
inline constexpr std::int32_t kTileStepY = 50;

inline constexpr int kChoiceCount = 20;  // length of directorButtons and favourites

// favourites indexes; 7..19 are reserved and stay 0.
enum FavouriteIndex : int {
    kFavouriteCalendar = 0,
    kFavouriteContacts = 1,
    kFavouriteWorld = 2,
    kFavouriteNotes = 3,
    kFavouritePuzzle = 4,
    kFavouriteClock = 5,
    kFavouriteDirector = 6,
    kFavouriteUsedCount = 7,
};

// directorButtons indexes (the button's command in the comment); 16..19 reserved.
enum DirectorButtonIndex : int {
    kDirectorMinimize = 0,        // 7
    kDirectorOptions = 1,         // 9
    kDirectorContacts = 2,        // 10
    kDirectorCalendar = 3,        // 50
    kDirectorWorld = 4,           // 53
    kDirectorNotes = 5,           // 54
    kDirectorOpenAndTile = 6,     // 58
    kDirectorNormalSize = 7,      // 80
    kDirectorShrink = 8,          // 81
    kDirectorHelp = 9,            // 208
    kDirectorCycle = 10,          // 108
    kDirectorStopCycling = 11,    // 109
    kDirectorPuzzle = 12,         // 111
    kDirectorClock = 13,          // 256
    kDirectorShutDown = 14,       // 8
    kDirectorFavourites = 15,     // 85
    kDirectorButtonUsedCount = 16,
};

struct SharedState {
    // Open flags: 77 open, 0 closed (notesOpen 99 while being built).
    std::int32_t contactsOpen = 0;
    std::int32_t calendarOpen = 0;
    std::int32_t notesOpen = 0;
    std::int32_t worldOpen = 0;
    std::int32_t puzzleOpen = 0;
    std::int32_t clockOpen = 0;
    // Dialog and palette guards: 1 while showing or running.
    std::int32_t contactDialogOpen = 0;
    std::int32_t directorOpen = 0;
    std::int32_t optionsDialogOpen = 0;
    std::int32_t aboutBoxOpen = 0;

    // Main frame and Director state.
    std::int32_t mainWindowState = 0;  // kMainNormal, kMainShrunk, kMainHidden
    std::int32_t directorOnly = 0;     // 1: the main window hides while the palette runs
    std::int32_t timerSuspended = 0;   // 1: the main window ignores its timers
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;

    // Copied from the options file by ReadOptions.
    std::int32_t directorColumns = 0;  // 1..14, or kAllInOneRow
    std::int32_t directorButtons[kChoiceCount] = {};
    std::int32_t favourites[kChoiceCount] = {};

    // Cascade and cycling.
    std::int32_t tiling = 0;  // 77 while Open and Tile all Windows is opening windows
    std::int32_t tileX = 0;   // where the next window of a cascade goes
    std::int32_t tileY = 0;
    std::int32_t tileStepX = kTileStepX;
    std::int32_t tileStepY = kTileStepY;
    std::int32_t cyclingOn = 0;      // 77 while cycling
    std::int32_t cyclePosition = 0;  // kCycleCalendar .. kCyclePuzzle

    // Hand-over from the calendar's month view to the notes window.
    std::int32_t selectedYear = 0;
    std::int32_t selectedMonth = 0;  // 1..12
    std::int32_t selectedDay = 0;
    std::int32_t notesForSelectedDate = 0;  // 77: show the selected day, not today

    bool operator==(const SharedState&) const = default;
};

// The one shared state of the process, zero (but for the cascade step) from
// its first use on.
SharedState& State();

// Building the main window: every working window closed, cycling stopped,
// timers suspended until the main window's set-up has run.
void CloseAllWindowsAndSuspendTimers(SharedState& s = State());

// Start of the main window's set-up: timers resumed, the Director palette and
// the Options dialog not running.
void ResumeTimersAndClearDirector(SharedState& s = State());

// Main window's set-up, once the parameter file is in place: about box not
// showing, no cascade running, no date handed to the notes window.
void ClearAboutTilingAndDateHandOver(SharedState& s = State());

}  // namespace vantory
