#pragma once
// First base of the main window; adds nothing of its own.

#include "base/gui/VantoryWindow.h"

namespace vantory {

class TBaseBaseMain : public VantoryWindow {
public:
    explicit TBaseBaseMain(QWidget* parent = nullptr) : VantoryWindow(parent) {}
};

}  // namespace vantory
