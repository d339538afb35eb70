/*
 * Holds the one shared state and the resets run while the main window is built and set up. Timers
 * stay suspended from the first reset until ResumeTimersAndClearDirector clears the flag.
 */
#include "base/core/SharedState.h"

namespace vantory {

SharedState& State() {
    // Built on the first call; every caller gets a reference to the same object.
    static SharedState state;
    return state;
}

void CloseAllWindowsAndSuspendTimers(SharedState& s) {
    s.clockOpen = kClosed;
    s.worldOpen = kClosed;
    s.notesOpen = kClosed;
    s.puzzleOpen = kClosed;
    s.contactsOpen = kClosed;
    s.calendarOpen = kClosed;
    s.contactDialogOpen = 0;
    s.cyclingOn = 0;
    s.cyclePosition = 0;
    s.timerSuspended = 1;
}

void ResumeTimersAndClearDirector(SharedState& s) {
    s.timerSuspended = 0;
    s.directorOpen = 0;
    s.directorOnly = 0;
    s.optionsDialogOpen = 0;
}

void ClearAboutTilingAndDateHandOver(SharedState& s) {
    s.aboutBoxOpen = 0;
    s.tiling = 0;
    s.notesForSelectedDate = 0;
}

}  // namespace vantory
