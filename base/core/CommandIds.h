#pragma once
// Command identifiers: one number per command, shared by the command, its
// button picture (":/bitmaps/N.png") and its hint text (resources/StringTable).

namespace vantory::cmd {

// Main window and Director palette.
inline constexpr int kStartDirector = 6;
inline constexpr int kMinimize = 7;
inline constexpr int kShutDownDirector = 8;
inline constexpr int kOptions = 9;
inline constexpr int kContacts = 10;
inline constexpr int kDirectorOnly = 27;
inline constexpr int kCalendar = 50;
inline constexpr int kWorldView = 53;
inline constexpr int kNotes = 54;
inline constexpr int kTileAll = 58;
inline constexpr int kNormalSize = 80;
inline constexpr int kShrink = 81;
inline constexpr int kFavourites = 85;
inline constexpr int kAbout = 88;
inline constexpr int kCycle = 108;
inline constexpr int kStopCycling = 109;
inline constexpr int kPuzzle = 111;
inline constexpr int kCloseDown = 147;
inline constexpr int kHelp = 208;
inline constexpr int kClock = 256;

// Every working window.
inline constexpr int kShutDownWindow = 148;
inline constexpr int kShutDownPuzzle = 156;  // the puzzle's own bar has no 148
inline constexpr int kMoreInformation = 3;

}  // namespace vantory::cmd
