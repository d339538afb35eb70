/*
 * Moves the stored choices between the options file and the shared state, the Options dialog and
 * the contacts window. The three savers go through UpdateOptions, which decodes the block now in
 * the file, lets the caller set its own fields and writes the result back, so one window's save
 * does not undo what another stored earlier. Reading yields a whole block or nothing.
 */
#include "base/core/OptionsFile.h"

#include "base/core/SettingsBlockFile.h"

#include <algorithm>
#include <functional>

namespace vantory {
namespace {

IoStatus UpdateOptions(const std::function<void(OptionsBlock&)>& change) {
    return RewriteSettings<OptionsBlock>(kOptionsFileName, [&](OptionsBlock& block) {
        change(block);
        // The change is always written, even when the fields already held these values.
        return true;
    });
}

}  // namespace

void ReadOptions(SharedState& state) {
    // Set before the read, so a missing or short file still gives a usable column count; the
    // button and favourite flags then stay as the state had them.
    state.directorColumns = kDefaultDirectorColumns;
    const auto block = ReadOptionsBlock();
    if (!block) return;
    state.directorColumns = block->directorColumns;
    std::copy(block->directorButtons.begin(), block->directorButtons.end(), state.directorButtons);
    std::copy(block->favourites.begin(), block->favourites.end(), state.favourites);
}

std::optional<OptionsBlock> ReadOptionsBlock() { return ReadSettings<OptionsBlock>(kOptionsFileName); }

IoStatus SaveDirectorChoices(const OptionsBlock& chosen) {
    return UpdateOptions([&](OptionsBlock& block) {
        block.directorColumns = chosen.directorColumns;
        std::copy_n(chosen.directorButtons.begin(), kDirectorButtonUsedCount,
                    block.directorButtons.begin());
        std::copy_n(chosen.favourites.begin(), kFavouriteUsedCount, block.favourites.begin());
    });
}

IoStatus SaveContactColumnWidths(const ContactColumnWidths& widths) {
    return UpdateOptions([&](OptionsBlock& block) {
        block.contactWidthsSaved = 1;
        block.contactColumnWidths = widths;
    });
}

IoStatus ForgetContactColumnWidths() {
    return UpdateOptions([](OptionsBlock& block) { block.contactWidthsSaved = 0; });
}

CreateResult CreateOptionsFileIfMissing() {
    return CreateFileIfMissing(kOptionsFileName, OptionsBlock::Created().Encode());
}

}  // namespace vantory
