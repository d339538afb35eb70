/*
 * Checks where windows are placed when all of them are tiled and when only the favourites are
 * cascaded, and which windows the favourites shut down. Each test starts from a fresh SharedState
 * and works on it alone, without opening a real window. Positions come from that state as it
 * advances, so the calls must run in order: begin the cascade, then take one position for each
 * placed window. An open flag or tiling value of 77 stands for "on" throughout.
 */
#include "app/core/Cascade.h"
#include "base/core/WindowFrames.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vantory {
namespace {

using Placed = std::pair<WorkingWindow, ScreenPoint>;
constexpr auto kCal = WorkingWindow::Calendar;
constexpr auto kCon = WorkingWindow::Contacts;
constexpr auto kWor = WorkingWindow::WorldView;
constexpr auto kNot = WorkingWindow::Notes;
constexpr auto kPuz = WorkingWindow::Puzzle;

// The loop a window runs for command 58, recording where each window goes.
std::vector<Placed> RunTileAll(SharedState& s) {
    std::vector<Placed> placed;
    BeginTileAll(s);
    for (std::size_t i = 0; i < kTileAllSteps.size(); ++i) {
        // A step that is not placed is skipped before the advance, so it leaves no gap in the
        // cascade.
        if (!kTileAllSteps[i].placed) continue;
        // The position is read before the advance; the other way round, the first window would
        // miss the starting point.
        placed.emplace_back(kTileAllSteps[i].window, TilePosition(s));
        // No advance follows the last step, as no window is left to take the next position.
        if (i + 1 < kTileAllSteps.size()) AdvanceTile(s);
    }
    // Must be checked before EndTileAll, which puts the flag back to 0.
    EXPECT_EQ(s.tiling, 77);
    EndTileAll(s);
    return placed;
}

// Each placed window lies 70 right of and 50 below the one before, so the fifth is at 10 + 4 * 70
// = 290 and 90 + 4 * 50 = 290. With the Director open only the starting height changes, from 90 to
// 0.
TEST(TileAll, CascadesFromBelowTheMainFrameOrFromTheTopWithTheDirector) {
    SharedState s;
    EXPECT_EQ(RunTileAll(s), (std::vector<Placed>{{kCal, {10, 90}},
                                                   {kWor, {80, 140}},
                                                   {kNot, {150, 190}},
                                                   {kCon, {220, 240}},
                                                   {kPuz, {290, 290}}}));
    EXPECT_EQ(s.tiling, 0);
    s.directorOpen = 1;
    s.tileStepX = s.tileStepY = 1;  // restored by the cascade
    EXPECT_EQ(RunTileAll(s), (std::vector<Placed>{{kCal, {10, 0}},
                                                   {kWor, {80, 50}},
                                                   {kNot, {150, 100}},
                                                   {kCon, {220, 150}},
                                                   {kPuz, {290, 200}}}));
    // The clock is the second step but is not placed, which is why World View directly follows
    // Calendar in both lists above.
    EXPECT_EQ(kTileAllSteps[1].window, WorkingWindow::Clock);
    EXPECT_FALSE(kTileAllSteps[1].placed);
}

TEST(TileAll, OpenersUseTheTilingPositionOnlyWhileTiling) {
    SharedState s;
    s.screenWidth = 1024;
    s.screenHeight = 768;
    EXPECT_EQ(OpeningPosition(kNot, s), (ScreenPoint{20, 90}));
    // On the 1024 x 768 screen this is 140 in from the right edge and 125 up from the bottom.
    EXPECT_EQ(OpeningPosition(WorkingWindow::Clock, s), (ScreenPoint{884, 643}));
    // Only the flag is set, without BeginTileAll: Notes moves from (20, 90) to (260, 330), while
    // the clock stays where it was.
    s.tiling = 77;
    EXPECT_EQ(OpeningPosition(kNot, s), (ScreenPoint{260, 330}));
    EXPECT_EQ(OpeningPosition(kCon, s), (ScreenPoint{40, 90}));
    EXPECT_EQ(OpeningPosition(WorkingWindow::Clock, s), (ScreenPoint{884, 643}));
    EXPECT_STREQ(FrameOf(kCal).caption, "Vantory Software - Calendar - click on a month");
}

struct FavouritesCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<int> chosen;        // favourites indexes set to 1
    std::vector<WorkingWindow> open;
    std::vector<Placed> placed;     // chosen windows, in cascade order
    std::vector<WorkingWindow> shutDown;
};

class Favourites : public ::testing::TestWithParam<FavouritesCase> {};

TEST_P(Favourites, CascadeChosenAndShutTheRest) {
    SharedState s;
    for (int i : GetParam().chosen) s.favourites[i] = 1;
    // OpenFlagOf gives access to the flag inside the state, so the assignment marks that window as
    // open.
    for (WorkingWindow w : GetParam().open) OpenFlagOf(s, w) = 77;
    std::vector<Placed> placed;
    std::vector<WorkingWindow> shutDown;
    BeginFavouritesCascade(s);
    for (const FavouriteStep& step : kFavouriteSteps) {
        switch (FavouriteChange(s, step.window, step.favouriteIndex)) {
        // A position is taken only for a window to be opened. In the first case Notes therefore
        // gets the second place, (70, 50), although Contacts and World View come before it in the
        // steps.
        case FavouriteAction::Open: placed.emplace_back(step.window, NextFavouritePosition(s)); break;
        case FavouriteAction::ShutDown: shutDown.push_back(step.window); break;
        case FavouriteAction::Keep: break;
        }
    }
    EXPECT_EQ(placed, GetParam().placed);
    EXPECT_EQ(shutDown, GetParam().shutDown);
}

// The favourites start at (0, 0) and have their own order, with Contacts second. In the second
// case Puzzle is already open and chosen, yet it is still placed, at (280, 200), and not shut
// down.
INSTANTIATE_TEST_SUITE_P(
    Cases, Favourites,
    ::testing::Values(
        FavouritesCase{"CalendarAndNotesWithContactsOpen", {0, 3}, {kCon},
                       {{kCal, {0, 0}}, {kNot, {70, 50}}}, {kCon}},
        FavouritesCase{"AllChosenInFavouritesOrder", {0, 1, 2, 3, 4}, {kPuz},
                       {{kCal, {0, 0}}, {kCon, {70, 50}}, {kWor, {140, 100}},
                        {kNot, {210, 150}}, {kPuz, {280, 200}}},
                       {}},
        FavouritesCase{"NoneChosenShutsEveryOpenOne", {}, {kWor, kPuz}, {}, {kWor, kPuz}},
        FavouritesCase{"NothingChosenNothingOpen", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Favourites, OnlyAFlagOfExactlyOneChooses) {
    SharedState s;
    s.favourites[kFavouriteNotes] = 2;
    s.notesOpen = 99;  // still being built: no reference to shut down yet
    EXPECT_EQ(FavouriteChange(s, kNot, kFavouriteNotes), FavouriteAction::Keep);
    s.notesOpen = 77;
    // Had the 2 counted as chosen, the open window would be placed instead, as Puzzle is in the
    // second case above.
    EXPECT_EQ(FavouriteChange(s, kNot, kFavouriteNotes), FavouriteAction::ShutDown);
}

}  // namespace
}  // namespace vantory
