/*
 * Checks how the stored button flags become the Director palette's ordered list of commands, and
 * how a stored column count and the number of buttons become its grid. The palette tests carry
 * their flags in a SharedState, while the grid test passes plain numbers.
 */
#include "app/core/DirectorButtons.h"

#include "base/core/OptionsBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantory {
namespace {

SharedState WithButtons(const ChoiceFlags& flags) {
    SharedState s;
    std::copy(flags.begin(), flags.end(), s.directorButtons);
    return s;
}

TEST(DirectorPalette, DefaultOptionsGiveFourteenButtonsInSevenRowsOfTwo) {
    const auto commands = DirectorPaletteCommands(WithButtons(OptionsBlock::Created().directorButtons));
    EXPECT_EQ(commands, (std::vector<std::int32_t>{7, 8, 85, 50, 10, 53, 54, 111, 256, 108, 109,
                                                   58, 208, 9}));
    EXPECT_EQ(DirectorGridFor(2, 14), (DirectorGrid{2, 7}));
}

TEST(DirectorPalette, MinimizeAndShutDownAreThereWhateverTheFileSays) {
    ChoiceFlags flags{};
    flags[kDirectorNormalSize] = 1;
    flags[kDirectorShrink] = 2;  // only 1 chooses
    EXPECT_EQ(DirectorPaletteCommands(WithButtons(flags)), (std::vector<std::int32_t>{7, 8, 80}));
    flags.fill(1);
    EXPECT_EQ(DirectorPaletteCommands(WithButtons(flags)).size(), 16u);
}

TEST(DirectorPalette, Columns) {
    struct Case { std::int32_t stored; int buttons; DirectorGrid grid; };
    // Rows round up: 5 buttons in 2 columns need 3. Stored 0 and -3 both fall back to 2 columns,
    // and a count above the number of buttons is cut to it, so 99 with 14 buttons gives 14 by 1.
    for (const Case& c : {Case{99, 14, {14, 1}}, Case{0, 14, {2, 7}}, Case{-3, 5, {2, 3}},
                          Case{3, 14, {3, 5}}, Case{14, 3, {3, 1}}, Case{1, 2, {1, 2}}})
        EXPECT_EQ(DirectorGridFor(c.stored, c.buttons), c.grid) << c.stored << " " << c.buttons;
    EXPECT_EQ(DirectorColumnsToUse(0), 2);
    EXPECT_EQ(DirectorColumnsToUse(99), 99);
}

}  // namespace
}  // namespace vantory
