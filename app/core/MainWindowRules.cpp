/*
 * Answers from the shared flags when the main frame hides or returns, and turns a timer message
 * into actions for the window. Only the timer rule changes the state, by moving cyclePosition.
 */
#include "app/core/MainWindowRules.h"

#include <iterator>

namespace vantory {
namespace {

bool AnyWorkingWindowFlagSet(const SharedState& s) {
    return s.notesOpen != 0 || s.puzzleOpen != 0 || s.calendarOpen != 0 || s.contactsOpen != 0 ||
           s.worldOpen != 0;
}

}  // namespace

bool ShouldHideAfterFavourites(const SharedState& s) {
    return AnyWorkingWindowFlagSet(s) || (s.directorOpen != 0 && s.mainWindowState != kMainHidden);
}

bool ShouldRestoreWhenWindowClosed(const SharedState& s) {
    return !AnyWorkingWindowFlagSet(s) && s.clockOpen == 0 && s.directorOpen == 0 &&
           s.mainWindowState >= kMainHidden;
}

bool ShouldRestoreAfterDirector(const SharedState& s) { return s.mainWindowState > kMainShrunk; }

bool ShouldHideInsteadOfPaint(const SharedState& s) {
    return s.directorOnly == 1 && s.directorOpen == 1;
}

TimerActions OnMainWindowTimer(SharedState& s, int timerId) {
    TimerActions actions;
    // While suspended, nothing is raised and cyclePosition stays, so cycling later goes on from
    // the same place.
    if (s.timerSuspended != 0) return actions;
    if (timerId == kCyclingTimer && s.cyclingOn == kRunning) {
        constexpr auto kLast = static_cast<std::int32_t>(std::size(kCycleOrder));
        // Steps 1 to 5 and wraps: 4 gives 5, 5 gives 1, and a negative or too large value also
        // gives 1. This keeps the index below within 0..4.
        s.cyclePosition = s.cyclePosition >= 0 && s.cyclePosition < kLast ? s.cyclePosition + 1 : 1;
        const WorkingWindow next = kCycleOrder[s.cyclePosition - 1];
        if (IsOpen(s, next)) actions.raise = next;
    }
    // Asked for on every timer message, whichever timer sent it.
    actions.raiseClock = IsOpen(s, WorkingWindow::Clock);
    actions.tickClock = timerId == kClockTimer && actions.raiseClock;
    actions.redrawWorld = timerId == kWorldTimer && IsOpen(s, WorkingWindow::WorldView);
    return actions;
}

}  // namespace vantory
