#pragma once
// The World Time View: the client of its frame.
// Until its own contents are built it is the shared placeholder: it opens,
// closes and shuts down as every working window does and shows its caption.

#include "base/gui/PlaceholderWindow.h"
#include "base/gui/TBaseWorld.h"

namespace vantory {

class TWorldWin final : public PlaceholderWindow<TBaseWorld, WorkingWindow::WorldView> {
public:
    explicit TWorldWin(QWidget* parent = nullptr);
};

}  // namespace vantory
