/*
 * Translates between a stored options block and the dialog's ticks, in both directions. The way
 * back is not an exact inverse: no column tick becomes the default count, and the count is limited
 * by the chosen buttons.
 */
#include "app/core/OptionsDialogRules.h"

#include <algorithm>

namespace vantory {
namespace {

bool AlwaysOn(int directorIndex) {
    return directorIndex == kDirectorMinimize || directorIndex == kDirectorShutDown;
}

}  // namespace

OptionsDialogTicks TicksFromOptions(const OptionsBlock& copy) {
    OptionsDialogTicks ticks;
    for (int i = 0; i < kDirectorButtonUsedCount; ++i)
        ticks.director[i] = AlwaysOn(i) || copy.directorButtons[i] == kChosen;
    const std::int32_t columns = copy.directorColumns;
    // A count of 3 ticks entry 2; 99 or -1 falls through to the last entry, and 0 ticks nothing.
    if (columns >= 1 && columns <= 14)
        ticks.columns[columns - 1] = true;
    else if (columns != 0)
        ticks.columns[kColumnChoiceCount - 1] = true;
    for (int i = 0; i < kFavouriteUsedCount; ++i) ticks.favourites[i] = copy.favourites[i] == kChosen;
    return ticks;
}

OptionsBlock ChoicesFromTicks(const OptionsDialogTicks& ticks) {
    OptionsBlock chosen;
    int buttonCount = 0;
    for (int i = 0; i < kDirectorButtonUsedCount; ++i) {
        chosen.directorButtons[i] = (AlwaysOn(i) || ticks.director[i]) ? kChosen : 0;
        // Adds the stored value itself, so the sum is a number of buttons only while kChosen is 1.
        buttonCount += chosen.directorButtons[i];
    }
    // The first ticked entry wins should several be set.
    const auto first = std::find(ticks.columns.begin(), ticks.columns.end(), true);
    const std::int32_t columns = first == ticks.columns.end()
                                     ? kDefaultDirectorColumns
                                     : kColumnRadioValues[first - ticks.columns.begin()];
    // With 5 buttons chosen, a choice of 8 columns is stored as 5.
    chosen.directorColumns = std::min(columns, buttonCount);
    for (int i = 0; i < kFavouriteUsedCount; ++i) chosen.favourites[i] = ticks.favourites[i] ? kChosen : 0;
    return chosen;
}

}  // namespace vantory
