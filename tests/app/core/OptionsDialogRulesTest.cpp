/*
 * Checks the two conversions behind the options dialog without opening it: TicksFromOptions turns
 * a stored block into ticked boxes, and ChoicesFromTicks turns ticks back into a block of choices.
 * The tests take the default block both ways, then cover the column rules and the fixed buttons
 * separately.
 */
#include "app/core/OptionsDialogRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantory {
namespace {

OptionsDialogTicks OnlyFixedButtons() {
    OptionsDialogTicks t;
    t.director[kDirectorMinimize] = t.director[kDirectorShutDown] = true;
    return t;
}

TEST(OptionsDialog, DefaultsShowEveryButtonButNormalAndShrinkTwoColumnsAllFavourites) {
    const OptionsDialogTicks ticks = TicksFromOptions(OptionsBlock::Created());
    for (int i = 0; i < kDirectorButtonUsedCount; ++i)
        EXPECT_EQ(ticks.director[i], i != kDirectorNormalSize && i != kDirectorShrink) << i;
    std::array<bool, kColumnChoiceCount> two{};
    two[1] = true;
    EXPECT_EQ(ticks.columns, two);
    EXPECT_EQ(ticks.favourites, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(ChoicesFromTicks(ticks), [] {
        OptionsBlock expected;  // the created choices, without the contacts fields
        const OptionsBlock created = OptionsBlock::Created();
        expected.directorColumns = created.directorColumns;
        expected.directorButtons = created.directorButtons;
        expected.favourites = created.favourites;
        return expected;
    }());
}

TEST(OptionsDialog, StoredColumnsTickTheirButton) {
    struct Case { std::int32_t stored; int ticked; };  // radio index, -1 none
    // Radio index n stands for n + 1 columns up to 14, so stored 14 ticks index 13. Index 14 is
    // maximum width and takes 15, 99 and -1, while 0 ticks nothing.
    for (const Case& c : {Case{1, 0}, Case{14, 13}, Case{99, 14}, Case{15, 14}, Case{-1, 14},
                          Case{0, -1}}) {
        OptionsBlock copy;
        copy.directorColumns = c.stored;
        std::array<bool, kColumnChoiceCount> expected{};
        if (c.ticked >= 0) expected[c.ticked] = true;
        EXPECT_EQ(TicksFromOptions(copy).columns, expected) << c.stored;
    }
}

TEST(OptionsDialog, UpdateAllCutsColumnsToTheButtonCount) {
    struct Case { const char* name; int radio; bool defaultButtons; std::int32_t stored; };
    // The default block has 14 buttons and OnlyFixedButtons has 2. Index 11 asks for 12 columns,
    // which 2 buttons cut to 2; with no radio ticked the result is 2 in either case.
    for (const Case& c : {Case{"MaximumWidthDefaults", 14, true, 14},
                          Case{"TwelveWithFixedOnly", 11, false, 2},
                          Case{"NoneTickedDefaults", -1, true, 2},
                          Case{"NoneTickedFixedOnly", -1, false, 2},
                          Case{"MaximumWidthFixedOnly", 14, false, 2},
                          Case{"FiveDefaults", 4, true, 5}}) {
        OptionsDialogTicks ticks =
            c.defaultButtons ? TicksFromOptions(OptionsBlock::Created()) : OnlyFixedButtons();
        // The default block has already ticked the radio for two columns, so the radios are
        // cleared to leave at most one set.
        ticks.columns = {};
        if (c.radio >= 0) ticks.columns[c.radio] = true;
        EXPECT_EQ(ChoicesFromTicks(ticks).directorColumns, c.stored) << c.name;
    }
}

TEST(OptionsDialog, UpdateAllForcesTheFixedButtonsAndLeavesReservedFlagsZero) {
    OptionsDialogTicks ticks;  // nothing ticked at all
    ticks.favourites[kFavouriteDirector] = true;
    const OptionsBlock chosen = ChoicesFromTicks(ticks);
    ChoiceFlags buttons{};
    buttons[kDirectorMinimize] = buttons[kDirectorShutDown] = 1;
    ChoiceFlags favourites{};
    favourites[kFavouriteDirector] = 1;
    // Whole arrays are compared, so a flag set anywhere beyond these would fail the test as well.
    EXPECT_EQ(chosen.directorButtons, buttons);
    EXPECT_EQ(chosen.favourites, favourites);
}

}  // namespace
}  // namespace vantory
