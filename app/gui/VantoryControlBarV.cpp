/*
 * Makes a control bar that runs vertically and takes its object name from kControlBarVClass.
 */
#include "app/gui/VantoryControlBarV.h"

#include "app/gui/WindowClassNames.h"

namespace vantory {

VantoryControlBarV::VantoryControlBarV(QWidget* parent) : VantoryControlBar(parent, Qt::Vertical) {
    setObjectName(kControlBarVClass.toString());
}

}  // namespace vantory
