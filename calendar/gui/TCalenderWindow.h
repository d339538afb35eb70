#pragma once
// The calendar window: the client of the calendar's frame.
// Until its own contents are built it is the shared placeholder: it opens,
// closes and shuts down as every working window does and shows its caption.

#include "base/gui/PlaceholderWindow.h"
#include "base/gui/TBaseCAL.h"

namespace vantory {

class TCalenderWindow final : public PlaceholderWindow<TBaseCAL, WorkingWindow::Calendar> {
public:
    explicit TCalenderWindow(QWidget* parent = nullptr);
};

}  // namespace vantory
