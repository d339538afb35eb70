#pragma once
// The time model of the World Time View: everything the view shows about time,
// from the local clock and the home location only. Local time is taken to be
// the time at home; every 24 pixels of map east of home is one hour later.
// Pure computation, recomputed at every full redraw.

#include "base/core/Clock.h"
#include "world/core/ClockLines.h"
#include "world/core/WorldGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantory {

// The range of home locations the home pick can produce (pointer confined to
// the view less its margins). It keeps the home column at 0..23.
inline constexpr std::int32_t kHomeXMin = -10;
inline constexpr std::int32_t kHomeXMax = kViewWidth - 61;
inline constexpr std::int32_t kHomeYMin = -10;
inline constexpr std::int32_t kHomeYMax = kViewHeight - 50 - 11;

struct HomeLocation {
    std::int32_t x = 200;  // homeX: map x of the marker's left edge
    std::int32_t y = 200;  // homeY: view y of the marker's top edge
    bool operator==(const HomeLocation&) const = default;
};

// A stored location outside the pick range (a file written elsewhere) is
// clamped to the nearest location the pick could have produced.
HomeLocation BringIntoPickRange(HomeLocation home);

struct HomeColumn {
    std::int32_t column = 0;  // N
    std::int32_t offset = 0;  // P: marker middle within its column, 0..23
    bool operator==(const HomeColumn&) const = default;
};

// Through a single-precision quotient, as the scale has always been placed:
// P can be one less than the exact remainder of (homeX + 10) / 24.
// homeX must lie in the pick range.
HomeColumn HomeColumnOf(std::int32_t homeX);

// Inclusive range of map x.
struct MapRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const MapRange&) const = default;
};

struct WorldText {
    std::string text;
    std::int32_t x = 0;  // top-left corner, view coordinates
    std::int32_t y = 0;
    TextColour colour;
    bool operator==(const WorldText&) const = default;
};

struct HourScaleEntry {
    std::int32_t column = 0;  // k
    std::int32_t hour = 0;    // 0..23, the column's local hour
    std::int32_t tickX = 0;   // view x of the tick (see kTickTop, kTickBottom)
    WorldText label;          // "%2d" of the hour at (tickX - 6, 312), blue or black
    bool drawn = false;       // entries off the scale still take their hour
};

struct WorldTimeView {
    HomeColumn home;
    std::int32_t dawnColumn = 0;           // the column whose hour is 6
    std::vector<MapRange> dayBand;         // one range, or two when it wraps
    std::vector<HourScaleEntry> scale;     // columns N..24 east, then N-1..0 west
    WorldText earlierDay;                  // blue, left
    WorldText laterDay;                    // black, right
    WorldText clock;                       // aqua
};

// homeX is brought into the pick range first.
WorldTimeView ComputeWorldTime(std::int32_t homeX, const LocalTime& now);

}  // namespace vantory
