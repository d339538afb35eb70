#pragma once
// The notes window's hook.

#include "app/gui/VantoryWindow.h"
#include "app/gui/WindowClassNames.h"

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
