#pragma once
// The frames the main window builds for the windows it opens, from the frame
// table of base/core/WindowFrames.h and the bar notations of GadgetTable.h.

#include "base/core/SharedState.h"
#include "base/core/WorkingWindow.h"

#include <string_view>

class QWidget;

namespace vantory {

class VantoryFrame;
class VantoryWindow;

// The notation of the tool bar that the window's frame carries; empty for
// the clock, whose frame is a plain one.
std::string_view BarOf(WorkingWindow window);

// Builds the frame as the openers do: the table's caption and size at its
// position (its tiling position while `tiling` is 77; the clock's from
// screenWidth/screenHeight), owned by `owner` (the main window), no maximize
// box, a fixed border except for the Notes window, its tool bar at the top
// (the Puzzle's vertical bar at the left), icon 2. `client` becomes the
// frame's client. Call Create() on the result: it shows the frame and runs
// the client's set-up. The frame is a child of `owner` and dies with it.
VantoryFrame* BuildWorkingFrame(QWidget* owner, WorkingWindow window, VantoryWindow* client,
                                const SharedState& s = State());

}  // namespace vantory
