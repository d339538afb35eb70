#pragma once
// The World Time View's hooks.

#include "base/gui/VantoryWindow.h"
#include "base/gui/WindowClassNames.h"

namespace vantory {

class TBaseWorld : public VantoryWindow {
public:
    explicit TBaseWorld(QWidget* parent = nullptr) : VantoryWindow(parent) {
        setObjectName(kWorkingWindowClass.toString());
    }

    // Hooks, in slot order.
    // The main window's timer 5: redraw the whole view.
    virtual void RedrawAll() {}
    // One tick of the view's 20 ms timer; runs StepPlane.
    virtual void FastTick() {}
    virtual void StepPlane() {}
    // Close-time clean-up, then the window is destroyed with its frame.
    virtual void ShutDown() {}
    // A hook that nothing overrides.
    virtual void ReservedHook() {}
};

}  // namespace vantory
