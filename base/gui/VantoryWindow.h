#pragma once
// The plain window every window of the program derives from (through its
// TBase... chain): a screen window with the three framework steps the windows
// override. Its frame calls them: SetupWindow once when the frame is created,
// CanClose when the frame is asked to close, Command for each tool-bar button.

#include "platform/ScreenWindow.h"

namespace vantory {

class VantoryWindow : public platform::ScreenWindow {
public:
    explicit VantoryWindow(QWidget* parent = nullptr) : ScreenWindow(parent) {}

    // Runs once, after the frame exists and before the first message.
    virtual void SetupWindow() {}

    // The close query: release resources, report; true lets the window close.
    virtual bool CanClose() { return true; }

    // A tool-bar command routed to this window by number. False when the
    // window has no handler for it.
    virtual bool Command(int /*id*/) { return false; }

    // The command-enabling pass: a button whose command this window handles
    // is usable whatever its initial flag said.
    virtual bool HandlesCommand(int /*id*/) const { return false; }
};

}  // namespace vantory
