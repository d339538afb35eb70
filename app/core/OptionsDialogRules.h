#pragma once
// What the Options dialog shows from an options block, and what "Update All"
// makes of its ticks. The dialog window only maps controls to these arrays.

#include "base/core/OptionsBlock.h"
#include "base/core/SharedState.h"

#include <array>
#include <cstdint>

namespace vantory {

inline constexpr int kColumnChoiceCount = 15;

// Radio buttons of the column choice, in the order "Update All" looks at them.
inline constexpr std::array<int, kColumnChoiceCount> kColumnRadioIds{
    101, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 180, 181, 182};
inline constexpr std::array<std::int32_t, kColumnChoiceCount> kColumnRadioValues{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, kAllInOneRow};  // 182 "Maximum width"

// Check boxes by directorButtons index 0..15; 114 and 183 always ticked, disabled.
inline constexpr std::array<int, kDirectorButtonUsedCount> kDirectorCheckIds{
    114, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 183, 157};
// Check boxes by favourites index 0..6.
inline constexpr std::array<int, kFavouriteUsedCount> kFavouriteCheckIds{
    150, 151, 152, 153, 154, 155, 156};

struct OptionsDialogTicks {
    std::array<bool, kDirectorButtonUsedCount> director{};
    std::array<bool, kColumnChoiceCount> columns{};  // by radio order above
    std::array<bool, kFavouriteUsedCount> favourites{};

    bool operator==(const OptionsDialogTicks&) const = default;
};

// Set-up: the ticks for the dialog's copy of the block. Columns 1..14 tick
// their button, 0 ticks none, anything else "Maximum width".
OptionsDialogTicks TicksFromOptions(const OptionsBlock& copy);

// "Update All": the choices to store (directorColumns, directorButtons,
// favourites; every other field zero), for SaveDirectorChoices and for the
// shared directorColumns. The column value is cut to the number of chosen
// buttons, so "Maximum width" stores that number.
OptionsBlock ChoicesFromTicks(const OptionsDialogTicks& ticks);

}  // namespace vantory
