/*
 * Builds the tool bar as a column and replaces the object name the base constructor set.
 */
#include "base/gui/VantoryControlBarV.h"

#include "base/gui/WindowClassNames.h"

namespace vantory {

VantoryControlBarV::VantoryControlBarV(QWidget* parent) : VantoryControlBar(parent, Qt::Vertical) {
    setObjectName(kControlBarVClass.toString());
}

}  // namespace vantory
