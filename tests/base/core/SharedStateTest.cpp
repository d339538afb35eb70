/*
 * Checks the reset functions of SharedState for what they change and for what they leave alone. A
 * parameterized test fills a state with a marker value, runs one reset and compares the whole
 * struct with a copy in which only the listed fields were altered. Two further tests cover the
 * values a new state starts with and the single instance behind State(). That instance outlives a
 * test, so the test that uses it has to put the old contents back.
 */
#include "base/core/SharedState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace vantory {
namespace {

using Field = std::int32_t SharedState::*;

struct ResetCase {
    const char* name;
    std::function<void(SharedState&)> reset;
    std::vector<std::pair<Field, std::int32_t>> changes;  // everything else stays
};

class SharedStateReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(SharedStateReset, SetsItsFieldsAndNothingElse) {
    SharedState before;
    // A 32-bit field then holds 0x5A5A5A5A, which is 1515870810. The cast to void* tells the
    // compiler that overwriting an object with its own constructor is intended.
    std::memset(static_cast<void*>(&before), 0x5A, sizeof before);  // every field a value no reset gives
    SharedState expected = before;
    // The pairs hold member pointers, so one loop can set any listed field of the expected state.
    for (const auto& [field, value] : GetParam().changes) expected.*field = value;

    SharedState actual = before;
    GetParam().reset(actual);
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Resets, SharedStateReset,
    ::testing::Values(
        ResetCase{"BuildMainWindow",
                  [](SharedState& s) { CloseAllWindowsAndSuspendTimers(s); },
                  {{&SharedState::clockOpen, 0},
                   {&SharedState::worldOpen, 0},
                   {&SharedState::notesOpen, 0},
                   {&SharedState::puzzleOpen, 0},
                   {&SharedState::contactsOpen, 0},
                   {&SharedState::calendarOpen, 0},
                   {&SharedState::contactDialogOpen, 0},
                   {&SharedState::cyclingOn, 0},
                   {&SharedState::cyclePosition, 0},
                   {&SharedState::timerSuspended, 1}}},
        ResetCase{"SetUpBeforeOptions",
                  [](SharedState& s) { ResumeTimersAndClearDirector(s); },
                  {{&SharedState::timerSuspended, 0},
                   {&SharedState::directorOpen, 0},
                   {&SharedState::directorOnly, 0},
                   {&SharedState::optionsDialogOpen, 0}}},
        ResetCase{"SetUpAfterParameterFile",
                  [](SharedState& s) { ClearAboutTilingAndDateHandOver(s); },
                  {{&SharedState::aboutBoxOpen, 0},
                   {&SharedState::tiling, 0},
                   {&SharedState::notesForSelectedDate, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharedState, StartsZeroWithTheFixedCascadeStep) {
    SharedState zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    // Only the two tile steps start with something other than zero, so a new field with a nonzero
    // default would have to be added here.
    zero.tileStepX = 70;
    zero.tileStepY = 50;
    EXPECT_EQ(SharedState{}, zero);
}

// Every window reads and writes the one state of the process, and the resets
// work on it unless told otherwise.
TEST(SharedState, OneStateForTheWholeProcess) {
    // EXPECT does not leave the test on a mismatch, so the restore in the last line still runs and
    // later tests find the state unchanged.
    const SharedState saved = State();
    State().notesOpen = 1;
    State().timerSuspended = 0;
    EXPECT_EQ(State().notesOpen, 1);
    // Called without an argument, the reset must work on the same object that State() returns.
    CloseAllWindowsAndSuspendTimers();
    EXPECT_EQ(State().notesOpen, 0);
    EXPECT_EQ(State().timerSuspended, 1);
    State() = saved;
}

}  // namespace
}  // namespace vantory
