#pragma once
// The puzzle window's hooks.

#include "base/gui/VantoryWindow.h"
#include "base/gui/WindowClassNames.h"

namespace vantory {

class TBasePuzzle : public VantoryWindow {
public:
    explicit TBasePuzzle(QWidget* parent = nullptr) : VantoryWindow(parent) {
        setObjectName(kWorkingWindowClass.toString());
    }

    // Hooks, in slot order.
    virtual void ShowPicture() {}
    // Close-time clean-up, then the window is destroyed with its frame.
    virtual void ShutDown() {}
};

}  // namespace vantory
