#pragma once
// The window class names each kind of window is registered under; here they
// are the windows' object names, by which tests and tools find them.

#include <QStringView>

namespace vantory {

inline constexpr QStringView kMainWindowClass = u"Vantory_M";       // TMainWin
inline constexpr QStringView kFrameClass = u"Vantory_X";            // VantoryFrame
inline constexpr QStringView kControlBarClass = u"Vantory_C";       // VantoryControlBar
inline constexpr QStringView kControlBarVClass = u"Vantory_CV";     // VantoryControlBarV
inline constexpr QStringView kWorkingWindowClass = u"Vantory_A";    // calendar, notes, world, puzzle, clock
inline constexpr QStringView kContactsWindowClass = u"Vantory_LVHND";
inline constexpr QStringView kDirectorPaletteClass = u"Vantory_DirF";  // TButtonPalette
inline constexpr QStringView kDirectorToolboxClass = u"Vantory_DiTL";  // ATToolbox

}  // namespace vantory
