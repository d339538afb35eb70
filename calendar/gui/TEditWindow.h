#pragma once
// The notes window: the client of the "Notes for a Date" frame; the main window gives it its edit control (TNOTESEdit).
// Until its own contents are built it is the shared placeholder: it opens,
// closes and shuts down as every working window does and shows its caption.

#include "base/gui/PlaceholderWindow.h"
#include "base/gui/TBaseEditWindow.h"

namespace vantory {

class TEditWindow final : public PlaceholderWindow<TBaseEditWindow, WorkingWindow::Notes> {
public:
    explicit TEditWindow(QWidget* parent = nullptr);
};

}  // namespace vantory
