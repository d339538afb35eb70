#pragma once
// The main window's hooks, which every working window may call.

#include "base/gui/TBaseBaseMain.h"

namespace vantory {

class TBaseMain : public TBaseBaseMain {
public:
    explicit TBaseMain(QWidget* parent = nullptr) : TBaseBaseMain(parent) {}

    // Hooks, in slot order; the other windows reach them through mainWindow.
    // The calendar's month view, after it set selectedYear/Month/Day.
    virtual void OpenNotesForSelectedDate() {}
    // Command 53; also used by the Tile and Favorites commands.
    virtual void OpenWorldView() {}
    // Every working window, when it closes, if mainWindow is not none.
    virtual void WindowClosed() {}
};

}  // namespace vantory
