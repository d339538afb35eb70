/*
 * Moves the options between their file, the shared state and the callers that change parts of
 * them. Every save goes through UpdateOptions, which decodes the block in the file, changes some
 * fields and encodes it again, so a save of the contact widths keeps the Director choices and the
 * other way round.
 */
#include "app/core/OptionsFile.h"

#include "app/core/SettingsBlockFile.h"

#include <algorithm>
#include <functional>

namespace vantory {
namespace {

constexpr std::size_t kSize = OptionsBlock::kSize;

OptionsBlock DecodeFront(std::span<const std::uint8_t> data) {
    // Needs at least kSize bytes; both callers get their data from functions that check the size
    // first.
    return OptionsBlock::Decode(data.first<kSize>());
}

IoStatus UpdateOptions(const std::function<void(OptionsBlock&)>& change) {
    return RewriteSettingsBlock(kOptionsFileName, kSize, [&](std::span<std::uint8_t> data) {
        OptionsBlock block = DecodeFront(data);
        change(block);
        const auto encoded = block.Encode();
        std::copy(encoded.begin(), encoded.end(), data.begin());
        // Always asks for the write, even when the change left the block as it was.
        return true;
    });
}

}  // namespace

void ReadOptions(SharedState& state) {
    // Set before reading, so a missing or short file leaves the default column count, while the
    // button and favourite choices keep their present values.
    state.directorColumns = kDefaultDirectorColumns;
    const auto block = ReadOptionsBlock();
    if (!block) return;
    state.directorColumns = block->directorColumns;
    std::copy(block->directorButtons.begin(), block->directorButtons.end(), state.directorButtons);
    std::copy(block->favourites.begin(), block->favourites.end(), state.favourites);
}

std::optional<OptionsBlock> ReadOptionsBlock() {
    auto data = ReadSettingsBlock(kOptionsFileName, kSize);
    if (!data) return std::nullopt;
    return DecodeFront(*data);
}

IoStatus SaveDirectorChoices(const OptionsBlock& chosen) {
    return UpdateOptions([&](OptionsBlock& block) {
        block.directorColumns = chosen.directorColumns;
        // Copies only the used entries; those beyond them keep what the file held.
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
    // Clears just the flag; the width values stay in the block.
    return UpdateOptions([](OptionsBlock& block) { block.contactWidthsSaved = 0; });
}

CreateResult CreateOptionsFileIfMissing() {
    return CreateFileIfMissing(kOptionsFileName, OptionsBlock::Created().Encode());
}

}  // namespace vantory
