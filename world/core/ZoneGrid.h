#pragma once
// The nominal zone grid: 23 dotted white lines fixed to the map, independent
// of home and clock. Line i runs at view x 49 + 24 i from y = top down to
// y = bottom (excluded); its label is the zone i - 11 with its top-left corner
// at (labelX, labelY).

#include <array>
#include <cstdint>
#include <string_view>

namespace vantory {

struct ZoneLine {
    std::int32_t x;
    std::int32_t top;
    std::int32_t bottom;
    std::int32_t labelX;
    std::int32_t labelY;
    std::string_view label;
};

inline constexpr std::array<std::string_view, 23> kZoneLabels {
    "-11", "-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

inline constexpr std::array<ZoneLine, 23> kZoneLines = [] {
    std::array<ZoneLine, 23> lines {};
    for (std::int32_t i = 0; i < 23; ++i)
        lines[static_cast<std::size_t>(i)] =
            ZoneLine {49 + 24 * i, 30, 260, 30 + 24 * i, 1, kZoneLabels[static_cast<std::size_t>(i)]};
    return lines;
}();

}  // namespace vantory
