#pragma once
// What every working window does when it closes: its close query clears its
// open flag and reports to the main window; its ShutDown hook runs the close
// query and then takes the window away together with its frame.

#include "base/core/WorkingWindow.h"

class QWidget;

namespace vantory {

// The close query's report: the open flag of `window` := 0, then the main
// window's WindowClosed hook unless the main window is closing. Returns true:
// a working window always lets itself be closed.
bool ReportWorkingWindowClosed(WorkingWindow window);

// The second step of ShutDown. The frame is hidden at once, so that no caption
// search finds it again, and deleted with the client once control is back in
// the event loop (ShutDown may run inside a click on the window's own bar).
void DestroyWithFrame(QWidget& client);

}  // namespace vantory
