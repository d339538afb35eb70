#pragma once
// The calendar's hooks.

#include "base/gui/TBaseWindow.h"

namespace vantory {

class TBaseCAL : public TBaseWindow {
public:
    explicit TBaseCAL(QWidget* parent = nullptr) : TBaseWindow(parent) {}

    // Hooks, in slot order after TBaseWindow's.
    // Draws the fifteen month boxes into the year image.
    virtual void DrawYear() {}
    // Close-time clean-up, then the window is destroyed with its frame.
    virtual void ShutDown() {}
};

}  // namespace vantory
