#pragma once
// The vertical tool bar on the left edge of the puzzle window.

#include "base/gui/VantoryControlBar.h"

namespace vantory {

class VantoryControlBarV final : public VantoryControlBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VantoryControlBarV)

public:
    explicit VantoryControlBarV(QWidget* parent = nullptr);
};

}  // namespace vantory
