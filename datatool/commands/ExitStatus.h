#pragma once
// The exit statuses of vantory-data.

namespace vantory::datatool {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFound = 1;      // problems found; a refused import wrote nothing
inline constexpr int kExitFileError = 2;  // a file could not be read or written
inline constexpr int kExitDesktopRuns = 3;
inline constexpr int kExitConflicts = 4;  // a sync done, with conflicts
inline constexpr int kExitUsage = 64;

}  // namespace vantory::datatool
