/*
 * Describes the boat's course as data: a starting point and a chain of legs that BoatMotion walks
 * in order by index. Followed from (190, 100), the table takes 1512 moves and ends at map position
 * (131, 163).
 */
#pragma once
// The boat's voyage: 23 legs; the boat makes limit + 1 moves in each leg, then
// takes the next heading. After the last leg the voyage ends.

#include "world/core/VehicleHeading.h"

#include <array>
#include <cstdint>

namespace vantory {

// The next heading must equal the heading of the following row. BoatMotion turns only while the
// leg's heading is the boat's own, so a mismatch would leave the boat going straight on for good.
struct VoyageLeg {
    VehicleHeading heading;
    std::int32_t limit;
    VehicleHeading next;
};

inline constexpr std::int32_t kVoyageStartX = 190;
inline constexpr std::int32_t kVoyageStartY = 100;

// The first row makes 3 moves to (193, 100), the second 31 to (224, 131). VoyageEnded belongs in
// the last row, because it is what sends the index back to 0.
inline constexpr std::array<VoyageLeg, 23> kVoyage {{
    {VehicleHeading::East, 2, VehicleHeading::SouthEast},
    {VehicleHeading::SouthEast, 30, VehicleHeading::South},
    {VehicleHeading::South, 120, VehicleHeading::East},
    {VehicleHeading::East, 70, VehicleHeading::NorthEast},
    {VehicleHeading::NorthEast, 35, VehicleHeading::North},
    {VehicleHeading::North, 15, VehicleHeading::NorthEast},
    {VehicleHeading::NorthEast, 25, VehicleHeading::East},
    {VehicleHeading::East, 25, VehicleHeading::SouthEast},
    {VehicleHeading::SouthEast, 40, VehicleHeading::South},
    {VehicleHeading::South, 45, VehicleHeading::East},
    {VehicleHeading::East, 85, VehicleHeading::NorthEast},
    {VehicleHeading::NorthEast, 40, VehicleHeading::North},
    {VehicleHeading::North, 207, VehicleHeading::West},
    {VehicleHeading::West, 250, VehicleHeading::SouthWest},
    {VehicleHeading::SouthWest, 125, VehicleHeading::West},
    {VehicleHeading::West, 20, VehicleHeading::SouthWest},
    {VehicleHeading::SouthWest, 40, VehicleHeading::West},
    {VehicleHeading::West, 40, VehicleHeading::North},
    {VehicleHeading::North, 80, VehicleHeading::West},
    {VehicleHeading::West, 20, VehicleHeading::South},
    {VehicleHeading::South, 80, VehicleHeading::East},
    {VehicleHeading::East, 80, VehicleHeading::North},
    {VehicleHeading::North, 15, VehicleHeading::VoyageEnded},
}};

}  // namespace vantory
