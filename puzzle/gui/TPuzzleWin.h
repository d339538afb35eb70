#pragma once
// The puzzle window: the client of the "Puzzle" frame.
// Until its own contents are built it is the shared placeholder: it opens,
// closes and shuts down as every working window does and shows its caption.

#include "base/gui/PlaceholderWindow.h"
#include "base/gui/TBasePuzzle.h"

namespace vantory {

class TPuzzleWin final : public PlaceholderWindow<TBasePuzzle, WorkingWindow::Puzzle> {
public:
    explicit TPuzzleWin(QWidget* parent = nullptr);
};

}  // namespace vantory
