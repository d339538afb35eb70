#include "world/gui/TWorldWin.h"

namespace vantory {

TWorldWin::TWorldWin(QWidget* parent) : PlaceholderWindow(parent) {}

}  // namespace vantory
