/*
 * Steers the boat along the legs of kVoyage, one pixel a step, and hands the window the cell to
 * draw. Start places the boat; Step moves it, turns it once a leg is used up and picks the
 * picture. A stop request or the voyage's end is dealt with by the following Step, before any
 * movement. The methods share state_, whose leg and heading must agree, since a turn needs both to
 * match.
 */
#include "world/core/BoatMotion.h"

#include "world/core/Voyage.h"
#include "world/core/WorldGeometry.h"

namespace vantory {
namespace {

SpritePictures BoatPictures(VehicleHeading heading) {
    switch (heading) {
        case VehicleHeading::South: return {510, 511};
        case VehicleHeading::West: return {55, 56};
        case VehicleHeading::North: return {508, 509};
        case VehicleHeading::SouthEast: return {500, 501};
        case VehicleHeading::SouthWest: return {502, 503};
        case VehicleHeading::NorthWest: return {504, 505};
        case VehicleHeading::NorthEast: return {506, 507};
        default: return {60, 61};
    }
}

}  // namespace

void BoatMotion::SetOut() {
    state_.step = 0;
    state_.leg = 0;
    state_.x = kVoyageStartX;
    state_.y = kVoyageStartY;
    state_.heading = VehicleHeading::East;
}

bool BoatMotion::Start() {
    // Read before sailing changes: a boat restarted while its stop is still pending has a running
    // timer and needs no second one.
    const bool startTimer = !state_.sailing;
    switch (state_.heading) {
        case VehicleHeading::Absent:
        case VehicleHeading::Stopped:
        case VehicleHeading::StopRequested:
        case VehicleHeading::VoyageEnded:
            SetOut();
            state_.sailing = true;
            break;
        default: break;
    }
    return startTimer;
}

bool BoatMotion::Halt() {
    const bool wasSailing = state_.sailing;
    state_.sailing = false;
    return wasSailing;
}

BoatStep BoatMotion::Step() {
    BoatState& b = state_;
    if (!b.sailing) return {};
    BoatStep result;
    // Holds the position before the move and no sprite, so the early returns below wipe the boat
    // where it last stood, even after SetOut has reset x and y.
    CellDraw cell {b.x + kMapLeft, b.y, kBoatCell, std::nullopt};
    switch (b.heading) {
        case VehicleHeading::Absent:
        case VehicleHeading::Stopped: return {};
        case VehicleHeading::VoyageEnded:
            SetOut();
            result.draw = cell;
            return result;
        case VehicleHeading::StopRequested:
            b.sailing = false;
            b.heading = VehicleHeading::Stopped;
            result.draw = cell;
            result.killTimer = true;
            return result;
        default: break;
    }
    ++b.step;
    const HeadingMove move = MoveOf(b.heading);
    b.x += move.dx;
    b.y += move.dy;
    const VoyageLeg& leg = kVoyage[static_cast<std::size_t>(b.leg)];
    // The count already includes this move, so limit 2 turns on the third. Going back to leg 0 at
    // the end keeps the index inside kVoyage.
    if (leg.heading == b.heading && b.step > leg.limit) {
        b.heading = leg.next;
        b.step = 0;
        b.leg = b.heading == VehicleHeading::VoyageEnded ? 0 : b.leg + 1;
    }
    cell.viewX = b.x + kMapLeft;
    cell.viewY = b.y;
    if (b.heading != VehicleHeading::VoyageEnded) cell.sprite = BoatPictures(b.heading);
    result.draw = cell;
    return result;
}

}  // namespace vantory
