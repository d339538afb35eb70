#pragma once
// The notes window's hook.

#include "base/gui/VantoryWindow.h"
#include "base/gui/WindowClassNames.h"

namespace vantory {

class TBaseEditWindow : public VantoryWindow {
public:
    explicit TBaseEditWindow(QWidget* parent = nullptr) : VantoryWindow(parent) {
        setObjectName(kWorkingWindowClass.toString());
    }

    // Close-time clean-up, then the window is destroyed with its frame.
    virtual void ShutDown() {}
    // Before the program ends: unsaved work is offered for saving. False
    // keeps the program running (the user cancelled, the save failed, or a
    // question about the note is open and must be answered first).
    virtual bool MayEndProgram() { return true; }
};

}  // namespace vantory
