/*
 * Works out where each window of a cascade goes by stepping one position held in the shared state.
 * Both cascades use the same counters, so beginning one discards the other's position.
 */
#include "app/core/Cascade.h"

namespace vantory {
namespace {

void SetSteps(SharedState& s) {
    s.tileStepX = kTileStepX;
    s.tileStepY = kTileStepY;
}

}  // namespace

void BeginTileAll(SharedState& s) {
    s.tiling = kRunning;
    s.tileX = 10;
    s.tileY = s.directorOpen != 0 ? 0 : 90;
    SetSteps(s);
}

void AdvanceTile(SharedState& s) {
    s.tileX += s.tileStepX;
    s.tileY += s.tileStepY;
}

void BeginFavouritesCascade(SharedState& s) {
    SetSteps(s);
    s.tileX = -s.tileStepX;
    s.tileY = -s.tileStepY;
}

ScreenPoint NextFavouritePosition(SharedState& s) {
    AdvanceTile(s);
    return TilePosition(s);
}

FavouriteAction FavouriteChange(const SharedState& s, WorkingWindow window, int favouriteIndex) {
    // Tested before the open state, so a chosen window that is already open also gives Open.
    if (s.favourites[favouriteIndex] == kChosen) return FavouriteAction::Open;
    return IsOpen(s, window) ? FavouriteAction::ShutDown : FavouriteAction::Keep;
}

}  // namespace vantory
