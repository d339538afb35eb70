#pragma once
// When the main window hides or shows its frame, and what its timers do.
// The window acts on the answers; the rules only read and advance the
// shared state.

#include "base/core/SharedState.h"
#include "base/core/WorkingWindow.h"

#include <optional>

namespace vantory {

// After Favorites: hide the main frame when a working window (other than the
// clock) is open or being built, or the Director palette runs while the
// frame is not already hidden.
bool ShouldHideAfterFavourites(const SharedState& s);

// WindowClosed: back to normal size only when nothing at all is open and the
// frame was hidden or minimized; a shrunk frame stays shrunk.
bool ShouldRestoreWhenWindowClosed(const SharedState& s);

// ShutDownDirector: back to normal size when the frame was hidden or minimized.
bool ShouldRestoreAfterDirector(const SharedState& s);

// Paint: in Director-only use the main window hides instead of painting.
bool ShouldHideInsteadOfPaint(const SharedState& s);

inline constexpr int kClockTimer = 3;
inline constexpr int kWorldTimer = 5;
inline constexpr int kCyclingTimer = 7;

// The main window's timers, started by its set-up and stopped by its close.
struct MainWindowTimer {
    int id;
    int periodMs;
};
inline constexpr MainWindowTimer kMainWindowTimers[] = {
    {kClockTimer, 1000}, {kWorldTimer, 30000}, {kCyclingTimer, 4000}};

// The cycling order of cyclePosition 1..5.
inline constexpr WorkingWindow kCycleOrder[] = {WorkingWindow::Calendar, WorkingWindow::WorldView,
                                                WorkingWindow::Notes, WorkingWindow::Contacts,
                                                WorkingWindow::Puzzle};

struct TimerActions {
    std::optional<WorkingWindow> raise;  // put on top, unchanged, not activated
    bool raiseClock = false;
    bool tickClock = false;    // the clock's Tick hook
    bool redrawWorld = false;  // the World Time View's RedrawAll hook

    bool operator==(const TimerActions&) const = default;
};

// One timer message of the main window. Advances cyclePosition on a cycling
// tick; a position whose window is closed is skipped for that tick.
TimerActions OnMainWindowTimer(SharedState& s, int timerId);

}  // namespace vantory
