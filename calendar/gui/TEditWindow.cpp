#include "calendar/gui/TEditWindow.h"

namespace vantory {

TEditWindow::TEditWindow(QWidget* parent) : PlaceholderWindow(parent) {}

}  // namespace vantory
