#include "puzzle/gui/TPuzzleWin.h"

namespace vantory {

TPuzzleWin::TPuzzleWin(QWidget* parent) : PlaceholderWindow(parent) {}

}  // namespace vantory
