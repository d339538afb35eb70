#pragma once
// The options file "pelmopto": one 1500-byte block, the whole file.
// Signed 32-bit little-endian integers; a flag is chosen when it is 1.
//
//   offset  width  field                created as
//        0      4  contactWidthsSaved   0   1: contacts list uses the widths below
//        4     36  contactColumnWidths  0   nine widths, contacts column order
//       40     44  reserved             0
//       84      4  directorColumns      2   1..14, or 99 for one row
//       88     80  directorButtons[20]  1 except [7], [8] and [16..19]
//      168    232  reserved             0
//      400     80  favourites[20]       1 for [0..6], 0 for [7..19]
//      480   1020  reserved             0
// Reserved bytes are kept byte for byte by every writer. The contacts window
// owns offsets 0..39; the Options dialog owns 84, directorButtons[0..15]
// and favourites[0..6]; directorButtons[16..19] and favourites[7..19] stay 0.

#include "base/core/SharedState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vantory {

inline constexpr char kOptionsFileName[] = "pelmopto";

inline constexpr int kContactColumnCount = 9;
using ContactColumnWidths = std::array<std::int32_t, kContactColumnCount>;
using ChoiceFlags = std::array<std::int32_t, kChoiceCount>;

struct OptionsBlock {
    static constexpr std::size_t kSize = 1500;
    static constexpr std::size_t kContactWidthsSavedOffset = 0;
    static constexpr std::size_t kContactColumnWidthsOffset = 4;
    static constexpr std::size_t kDirectorColumnsOffset = 84;
    static constexpr std::size_t kDirectorButtonsOffset = 88;
    static constexpr std::size_t kFavouritesOffset = 400;

    std::int32_t contactWidthsSaved = 0;
    ContactColumnWidths contactColumnWidths{};
    std::int32_t directorColumns = 0;
    ChoiceFlags directorButtons{};
    ChoiceFlags favourites{};
    // The block as read; the fields above are laid over it by Encode.
    std::array<std::uint8_t, kSize> bytes{};

    // The block a first run writes.
    static OptionsBlock Created();
    static OptionsBlock Decode(std::span<const std::uint8_t, kSize> data);
    std::array<std::uint8_t, kSize> Encode() const;

    bool operator==(const OptionsBlock& other) const { return Encode() == other.Encode(); }
};

}  // namespace vantory
