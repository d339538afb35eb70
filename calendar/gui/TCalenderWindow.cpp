#include "calendar/gui/TCalenderWindow.h"

namespace vantory {

TCalenderWindow::TCalenderWindow(QWidget* parent) : PlaceholderWindow(parent) {}

}  // namespace vantory
