/*
 * Filters the fixed palette order by the stored choices and sizes the button grid.
 */
#include "app/core/DirectorButtons.h"

#include <algorithm>

namespace vantory {

std::vector<std::int32_t> DirectorPaletteCommands(const SharedState& s) {
    std::vector<std::int32_t> commands;
    for (const DirectorButton& b : kDirectorPaletteOrder)
        if (b.choiceIndex < 0 || s.directorButtons[b.choiceIndex] == kChosen)
            commands.push_back(b.command);
    return commands;
}

std::int32_t DirectorColumnsToUse(std::int32_t directorColumns) {
    return directorColumns < 1 ? kDefaultDirectorColumns : directorColumns;
}

DirectorGrid DirectorGridFor(std::int32_t directorColumns, int buttonCount) {
    // Without this, zero buttons would make columns 0 and the division below would fail.
    if (buttonCount <= 0) return {};
    const int columns = std::min<std::int32_t>(DirectorColumnsToUse(directorColumns), buttonCount);
    // Rounds up: 16 buttons in 3 columns give (16 + 2) / 3 = 6 rows.
    return {columns, (buttonCount + columns - 1) / columns};
}

}  // namespace vantory
