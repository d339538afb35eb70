/*
 * Checks the decisions the main window takes from SharedState: when its frame hides or comes back,
 * and what a timer tick should do. Each test sets fields on a fresh state, calls the rule and
 * compares the answer, without creating a window. The timer rule keeps its cycling position
 * between calls, so the order of its ticks matters.
 */
#include "app/core/MainWindowRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantory {
namespace {

// arrange starts from a default SharedState, so a case sets just the fields that matter to it.
struct FrameRuleCase {
    const char* name;
    std::function<void(SharedState&)> arrange;
    bool hideAfterFavourites;
    bool restoreWhenClosed;
};

class FrameRules : public ::testing::TestWithParam<FrameRuleCase> {};

TEST_P(FrameRules, HideAndRestore) {
    SharedState s;
    GetParam().arrange(s);
    EXPECT_EQ(ShouldHideAfterFavourites(s), GetParam().hideAfterFavourites);
    EXPECT_EQ(ShouldRestoreWhenWindowClosed(s), GetParam().restoreWhenClosed);
}

// A mainWindowState of 1 is a shrunk frame and 2 a hidden one. An open clock alone is enough to
// keep a hidden frame from being restored, yet it does not make ShouldHideAfterFavourites true, as
// open notes do.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRules,
    ::testing::Values(
        FrameRuleCase{"NothingOpenNormal", [](SharedState&) {}, false, false},
        FrameRuleCase{"NothingOpenHidden", [](SharedState& s) { s.mainWindowState = 2; }, false, true},
        FrameRuleCase{"NothingOpenShrunkStaysShrunk", [](SharedState& s) { s.mainWindowState = 1; },
                      false, false},
        FrameRuleCase{"NotesBeingBuiltCountsAsOpen",
                      [](SharedState& s) {
                          // Other cases mark an open window with 77; 99 must count as open too.
                          s.notesOpen = 99;
                          s.mainWindowState = 2;
                      },
                      true, false},
        FrameRuleCase{"OnlyTheClockOpenHidden",
                      [](SharedState& s) {
                          s.clockOpen = 77;
                          s.mainWindowState = 2;
                      },
                      false, false},
        FrameRuleCase{"DirectorRunningFrameShown", [](SharedState& s) { s.directorOpen = 1; }, true,
                      false},
        FrameRuleCase{"DirectorRunningFrameHidden",
                      [](SharedState& s) {
                          s.directorOpen = 1;
                          s.mainWindowState = 2;
                      },
                      false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameRules, DirectorShutDownAndPaint) {
    SharedState s;
    EXPECT_FALSE(ShouldRestoreAfterDirector(s));
    s.mainWindowState = 1;
    EXPECT_FALSE(ShouldRestoreAfterDirector(s));
    // Only the hidden state 2 is undone; a shrunk frame is left as it is.
    s.mainWindowState = 2;
    EXPECT_TRUE(ShouldRestoreAfterDirector(s));
    s.directorOnly = 1;
    EXPECT_FALSE(ShouldHideInsteadOfPaint(s));
    // directorOnly does not hide the frame until the Director is open as well.
    s.directorOpen = 1;
    EXPECT_TRUE(ShouldHideInsteadOfPaint(s));
}

TEST(MainWindowTimer, CyclesInOrderSkippingClosedAndKeepsItsPlaceAcrossAStop) {
    SharedState s;
    s.cyclingOn = 77;
    for (WorkingWindow w : kCycleOrder) OpenFlagOf(s, w) = 77;
    s.notesOpen = 0;  // position 3 is skipped
    std::vector<std::optional<WorkingWindow>> raised;
    // Six ticks cover five positions. The closed notes window uses up its tick and raises nothing,
    // rather than passing the turn to Contacts, and the sixth tick wraps round to Calendar.
    for (int tick = 0; tick < 6; ++tick) raised.push_back(OnMainWindowTimer(s, kCyclingTimer).raise);
    using W = WorkingWindow;
    EXPECT_EQ(raised, (std::vector<std::optional<W>>{W::Calendar, W::WorldView, std::nullopt,
                                                     W::Contacts, W::Puzzle, W::Calendar}));
    // While cycling is off a tick does not move the position: the last window raised was Calendar,
    // so the next is WorldView.
    s.cyclingOn = 0;
    EXPECT_FALSE(OnMainWindowTimer(s, kCyclingTimer).raise);
    EXPECT_FALSE(OnMainWindowTimer(s, kClockTimer).raise);  // only timer 7 cycles
    s.cyclingOn = 77;
    EXPECT_EQ(OnMainWindowTimer(s, kCyclingTimer).raise, W::WorldView);
}

struct TimerCase {
    const char* name;
    int timer;
    std::function<void(SharedState&)> arrange;
    TimerActions expected;
};

class MainWindowTimerActions : public ::testing::TestWithParam<TimerCase> {};

TEST_P(MainWindowTimerActions, Dispatch) {
    SharedState s;
    GetParam().arrange(s);
    EXPECT_EQ(OnMainWindowTimer(s, GetParam().timer), GetParam().expected);
}

void ClockAndWorldOpen(SharedState& s) {
    s.clockOpen = 77;
    s.worldOpen = 77;
}

// The expected values are, in order, the window to raise, then whether the clock is raised, the
// clock ticks and the world is redrawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowTimerActions,
    ::testing::Values(
        TimerCase{"SecondTicksAndRaisesTheClock", kClockTimer, ClockAndWorldOpen,
                  {std::nullopt, true, true, false}},
        TimerCase{"HalfMinuteRedrawsTheWorldAndRaisesTheClock", kWorldTimer, ClockAndWorldOpen,
                  {std::nullopt, true, false, true}},
        TimerCase{"CyclingTimerOnlyRaisesTheClockWhenNotCycling", kCyclingTimer, ClockAndWorldOpen,
                  {std::nullopt, true, false, false}},
        TimerCase{"ClosedWindowsGetNoHooks", kClockTimer, [](SharedState&) {}, {}},
        TimerCase{"SuspendedIgnoresEverything", kClockTimer,
                  [](SharedState& s) {
                      ClockAndWorldOpen(s);
                      s.cyclingOn = 77;
                      // In the first case the same timer and open windows give a tick and a raise;
                      // here timerSuspended leaves no action at all.
                      s.timerSuspended = 1;
                  },
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantory
