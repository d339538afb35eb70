#pragma once
// The little clock's hooks.

#include "base/gui/TBaseTWindow.h"

namespace vantory {

class TBaseTime : public TBaseTWindow {
public:
    explicit TBaseTime(QWidget* parent = nullptr) : TBaseTWindow(parent) {}

    // Hooks, in slot order after TBaseTWindow's.
    // Once at set-up, then every message of the main window's timer 3.
    virtual void Tick() {}
    // Close-time clean-up, then the window is destroyed with its frame.
    virtual void ShutDown() {}
};

}  // namespace vantory
