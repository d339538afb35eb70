#pragma once
// The boat of the World Time View as a state machine, apart from its 500 ms
// timer and its drawing: each step returns the cell the window must draw and
// whether the window must kill the boat's timer.

#include "world/core/CellDraw.h"
#include "world/core/VehicleHeading.h"

#include <cstdint>
#include <optional>

namespace vantory {

struct BoatState {
    VehicleHeading heading = VehicleHeading::Absent;
    std::int32_t x = 0;  // map position of the sprite's top-left corner
    std::int32_t y = 0;
    std::int32_t leg = 0;   // index into kVoyage
    std::int32_t step = 0;  // moves made in the current leg
    bool sailing = false;
};

struct BoatStep {
    std::optional<CellDraw> draw;
    bool killTimer = false;
};

inline constexpr std::int32_t kBoatCell = 22;

class BoatMotion {
public:
    // Returns true when the window must start the boat's timer (it was not
    // sailing). A boat that is absent, stopped, stopping or at its voyage's end
    // sets out again from (190, 100) heading east.
    bool Start();
    // Takes effect at the next step, which wipes the boat and stops the timer.
    void Stop() { state_.heading = VehicleHeading::StopRequested; }
    BoatStep Step();
    // Close-time: returns true when the window must kill the boat's timer.
    bool Halt();

    const BoatState& State() const { return state_; }

private:
    void SetOut();

    BoatState state_;
};

}  // namespace vantory
