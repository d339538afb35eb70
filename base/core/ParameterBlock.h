#pragma once
// The parameter file "pelmoset": one 1500-byte block, the whole file.
// Signed 32-bit little-endian integers.
//
//   offset  width  field          created as
//        0      4  notesChanged   0    1 after the notes window changed the
//                                      notes file; 0 once the calendar reloaded
//        4     36  reserved       0
//       40      4  homeX          250  World Time View home, map coordinates
//       44      4  homeY          250
//       48   1452  reserved       0    kept byte for byte by every writer

#include "base/core/FileSystem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vantory {

inline constexpr char kParameterFileName[] = "pelmoset";

struct ParameterBlock {
    static constexpr std::size_t kSize = 1500;
    static constexpr std::size_t kNotesChangedOffset = 0;
    static constexpr std::size_t kHomeXOffset = 40;
    static constexpr std::size_t kHomeYOffset = 44;
    static constexpr std::int32_t kCreatedHome = 250;

    std::int32_t notesChanged = 0;
    std::int32_t homeX = 0;
    std::int32_t homeY = 0;
    // The block as read; the fields above are laid over it by Encode, so
    // reserved bytes survive a read-modify-write unchanged.
    std::array<std::uint8_t, kSize> bytes{};

    // The block a first run writes.
    static ParameterBlock Created();
    static ParameterBlock Decode(std::span<const std::uint8_t, kSize> data);
    std::array<std::uint8_t, kSize> Encode() const;

    bool operator==(const ParameterBlock& other) const { return Encode() == other.Encode(); }
};

}  // namespace vantory
