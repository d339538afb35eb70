#pragma once
// What a screen reader finds in the puzzle window: the board as a table of
// cells, each named by its row, column and whether its piece is in place,
// with the keyboard's focus cell focused and a picked-up piece selected; and
// the status line as text. The window keeps one PuzzleItems with its
// DrawnAccessibility and tells it of changes (BoardChanged, FocusChanged) so
// that the events screen readers listen for go out.

#include "platform/DrawnAccessibility.h"

#include <map>

namespace vantory {

class TPuzzleWin;

class PuzzleItems final : public platform::DrawnItemSource {
public:
    explicit PuzzleItems(const TPuzzleWin& window) : window_(window) {}

    enum Key { kBoard = 1, kStatus };
    // Their places among the window's accessible children.
    static constexpr int kBoardChild = 0;
    static constexpr int kStatusChild = 1;

    std::vector<int> Children(int key) const override;
    int Parent(int) const override { return 0; }
    platform::DrawnItemFace Face(int key) const override;
    int FocusItem() const override { return kBoard; }
    QAccessibleInterface* MakeItem(platform::DrawnAccessibility& owner, int key) const override;

    // After a redraw or a pick-up: what the cells, the board and the status
    // line say now, where it changed.
    void BoardChanged(platform::DrawnAccessibility& accessibility);
    // The focus cell moved, or the window gained the focus.
    void FocusChanged(platform::DrawnAccessibility& accessibility);

    // The cells' own answers.
    QString CellName(int row, int column) const;
    QRect CellRect(int row, int column) const;  // window coordinates
    QAccessible::State CellState(int row, int column) const;
    int Side() const;
    const TPuzzleWin& Window() const { return window_; }

private:
    const TPuzzleWin& window_;
    // What each cell interface said when last told, by cell index; the side
    // they belong to.
    std::map<int, std::pair<QString, bool>> said_;
    int saidSide_ = 0;
    QString saidStatus_;
};

}  // namespace vantory
