#pragma once
// Plain working-window base of the clock; the clock names its class itself.

#include "base/gui/VantoryWindow.h"

namespace vantory {

class TBaseTWindow : public VantoryWindow {
public:
    explicit TBaseTWindow(QWidget* parent = nullptr) : VantoryWindow(parent) {}

    // A hook that the clock does not override.
    virtual void ReservedHook() {}
};

}  // namespace vantory
