#pragma once
// The contacts window: the client of the "Vantory Software - Contacts" frame.
// Until its own contents are built it is the shared placeholder: it opens,
// closes and shuts down as every working window does and shows its caption.

#include "base/gui/PlaceholderWindow.h"
#include "base/gui/TBaseContact.h"

namespace vantory {

class TContactWindow final : public PlaceholderWindow<TBaseContact, WorkingWindow::Contacts> {
public:
    explicit TContactWindow(QWidget* parent = nullptr);
};

}  // namespace vantory
