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
};

}  // namespace vantory
