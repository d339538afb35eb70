#pragma once
// Headings of the plane and the boat, with the one-pixel move of each compass
// heading in map pixels (y downwards). The plane uses Absent, StopRequested and
// the compass headings it flies; the boat all of them.

#include <cstdint>

namespace vantory {

enum class VehicleHeading {
    Absent,
    Stopped,
    North,
    NorthEast,
    East,
    SouthEast,
    South,
    SouthWest,
    West,
    NorthWest,
    StopRequested,
    VoyageEnded,
};

struct HeadingMove {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};

// Zero for the headings that are not compass headings.
constexpr HeadingMove MoveOf(VehicleHeading heading) {
    switch (heading) {
        case VehicleHeading::North: return {0, -1};
        case VehicleHeading::NorthEast: return {1, -1};
        case VehicleHeading::East: return {1, 0};
        case VehicleHeading::SouthEast: return {1, 1};
        case VehicleHeading::South: return {0, 1};
        case VehicleHeading::SouthWest: return {-1, 1};
        case VehicleHeading::West: return {-1, 0};
        case VehicleHeading::NorthWest: return {-1, -1};
        default: return {};
    }
}

}  // namespace vantory
