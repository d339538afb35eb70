/*
 * Flies the plane one pixel at a time round a loop whose corners are position limits, with one
 * random choice after the north-west run. Start places or resumes the plane, Step moves it, turns
 * it at a limit and returns the cell to draw, and Stop runs a last Step that wipes it. Everything
 * depends on state_; the generator is used for the random turn alone.
 */
#include "world/core/PlaneMotion.h"

#include "world/core/WorldGeometry.h"

#include <array>

namespace vantory {
namespace {

SpritePictures PlanePictures(VehicleHeading heading) {
    switch (heading) {
        case VehicleHeading::West: return {66, 69};
        case VehicleHeading::SouthEast: return {65, 70};
        case VehicleHeading::NorthEast: return {129, 159};
        case VehicleHeading::NorthWest: return {74, 75};
        default: return {23, 24};
    }
}

void Apply(PlaneState& plane, VehicleHeading heading) {
    const HeadingMove move = MoveOf(heading);
    plane.x += move.dx;
    plane.y += move.dy;
}

}  // namespace

PlaneMotion::PlaneMotion(std::uint32_t seed, PlaneState start) : state_(start), random_(seed) {}

void PlaneMotion::Start() {
    // A plane that Halt left in place keeps its position and heading, and flies on from there.
    if (state_.heading == VehicleHeading::Absent) {
        state_.heading = VehicleHeading::SouthEast;
        state_.x = 300;
        state_.y = 80;
    }
    state_.flying = true;
}

std::optional<CellDraw> PlaneMotion::Stop() {
    if (state_.heading == VehicleHeading::Absent) return std::nullopt;
    state_.heading = VehicleHeading::StopRequested;
    // StopRequested matches no flying case in Step, so the plane does not move and the wipe lands
    // on its current cell.
    return Step();
}

std::optional<CellDraw> PlaneMotion::Step() {
    if (!state_.flying) return std::nullopt;
    PlaneState& p = state_;
    // A north-east step that turns east makes the east move in the same step.
    if (p.heading == VehicleHeading::NorthEast) {
        Apply(p, VehicleHeading::NorthEast);
        // From (460, 100) the plane reaches (461, 99) and turns east; the switch then moves it to
        // (462, 99) and, being past 400, turns it south-east, all in one step.
        if (p.x > 460 || p.y < 40) p.heading = VehicleHeading::East;
    }
    switch (p.heading) {
        case VehicleHeading::SouthEast:
            Apply(p, p.heading);
            if (p.x > 460 || p.y > 290) p.heading = VehicleHeading::West;
            break;
        case VehicleHeading::West:
            Apply(p, p.heading);
            if (p.x < 100) p.heading = VehicleHeading::NorthWest;
            break;
        case VehicleHeading::NorthWest: {
            Apply(p, p.heading);
            if (p.y < 57 || p.x < 20) {
                static constexpr std::array<VehicleHeading, 3> kTurns {
                    VehicleHeading::East, VehicleHeading::NorthEast, VehicleHeading::SouthEast};
                // Both ends of the distribution are inclusive, hence the size minus one.
                std::uniform_int_distribution<std::size_t> pick(0, kTurns.size() - 1);
                p.heading = kTurns[pick(random_)];
            }
            break;
        }
        case VehicleHeading::East:
            Apply(p, p.heading);
            if (p.x > 400) p.heading = VehicleHeading::SouthEast;
            break;
        default: break;
    }
    // Built after the move and the turn, so the cell has the new position and the sprite shows the
    // new heading.
    CellDraw draw {p.x + kMapLeft, p.y, kPlaneCell, std::nullopt};
    if (p.heading == VehicleHeading::StopRequested) {
        p.flying = false;
        p.heading = VehicleHeading::Absent;
    } else {
        draw.sprite = PlanePictures(p.heading);
    }
    return draw;
}

}  // namespace vantory
