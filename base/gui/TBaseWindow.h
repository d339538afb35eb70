#pragma once
// Plain working-window base of the calendar.

#include "base/gui/VantoryWindow.h"
#include "base/gui/WindowClassNames.h"

namespace vantory {

class TBaseWindow : public VantoryWindow {
public:
    explicit TBaseWindow(QWidget* parent = nullptr) : VantoryWindow(parent) {
        setObjectName(kWorkingWindowClass.toString());
    }

    // A hook that no window overrides.
    virtual void ReservedHook() {}
};

}  // namespace vantory
