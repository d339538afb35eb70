#include "contacts/gui/TContactWindow.h"

namespace vantory {

TContactWindow::TContactWindow(QWidget* parent) : PlaceholderWindow(parent) {}

}  // namespace vantory
