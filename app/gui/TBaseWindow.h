#pragma once
// Plain working-window base of the calendar.

#include "app/gui/VantoryWindow.h"
#include "app/gui/WindowClassNames.h"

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
