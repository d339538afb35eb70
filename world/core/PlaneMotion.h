#pragma once
// The plane of the World Time View as a state machine, apart from its timer and
// its drawing: each step returns the one cell the window must draw. Not
// thread-safe: the window runs every step on its user-interface thread.

#include "world/core/CellDraw.h"
#include "world/core/VehicleHeading.h"

#include <cstdint>
#include <optional>
#include <random>

namespace vantory {

struct PlaneState {
    VehicleHeading heading = VehicleHeading::Absent;
    std::int32_t x = 0;  // map position of the sprite's top-left corner
    std::int32_t y = 0;
    bool flying = false;
};

inline constexpr std::int32_t kPlaneCell = 15;

class PlaneMotion {
public:
    // seed feeds the random turn at the north-west corner.
    explicit PlaneMotion(std::uint32_t seed, PlaneState start = {});

    // Places an absent plane at (300, 80) heading south-east; sets flying.
    void Start();
    // A present plane is wiped at once and becomes absent.
    std::optional<CellDraw> Stop();
    // One pixel of flight; nothing while not flying.
    std::optional<CellDraw> Step();
    // Close-time: the plane stays where it is and no longer flies.
    void Halt() { state_.flying = false; }

    const PlaneState& State() const { return state_; }

private:
    PlaneState state_;
    std::mt19937 random_;
};

}  // namespace vantory
