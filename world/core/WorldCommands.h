#pragma once
// The World Time View's commands (its tool-bar buttons carry these numbers)
// and its own timer.

namespace vantory {

namespace cmd {
inline constexpr int kStartPlane = 251;
inline constexpr int kStopPlane = 255;
inline constexpr int kShowCities = 161;
inline constexpr int kHideCities = 128;
inline constexpr int kShowGrid = 5;
inline constexpr int kHideGrid = 4;
inline constexpr int kStartBoat = 25;
inline constexpr int kStopBoat = 26;
inline constexpr int kSetHome = 254;
// 3 (more information) and 148 (shut down) are the shared ones of CommandIds.h.
}  // namespace cmd

inline constexpr int kBoatTimer = 19;
inline constexpr int kBoatPeriodMs = 500;
inline constexpr int kWorldHelpContext = 1002;

// Flags as the view keeps them.
inline constexpr int kCitiesShown = 99;
inline constexpr int kGridShown = 1;

}  // namespace vantory
