#pragma once
// What a screen reader finds in the puzzle window: the board as a table of
// cells, each named by its row, column and whether its piece is in place,
// with the keyboard's focus cell focused and a picked-up piece selected; and
// the status line as text. The window tells it of changes (BoardChanged,
// FocusChanged) so that the events screen readers listen for go out.

#include "platform/AccessibleItem.h"

#include <vector>

namespace vantory {

class TPuzzleWin;

class PuzzleAccessible final : public platform::DrawnWindowAccessible {
public:
    explicit PuzzleAccessible(TPuzzleWin* window);

    // Once per program: the factory that gives every puzzle window this interface.
    static void Install();

    static constexpr int kBoardChild = 0;
    static constexpr int kStatusChild = 1;

    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    QAccessibleInterface* Cell(int row, int column) const;
    QAccessibleInterface* FocusCell() const;

    // After a redraw or a pick-up: names and states of the cells and the status.
    void BoardChanged();
    // The focus cell moved or the window gained the focus.
    void FocusChanged();

    const TPuzzleWin& Window() const;

    // The cells' own answers, for the table and its cells.
    QString CellName(int row, int column) const;
    QRect CellRect(int row, int column) const;  // window coordinates
    QAccessible::State CellState(int row, int column) const;
    int Side() const;

private:
    int ItemCount() const override { return 2; }
    QAccessibleInterface* MakeItem(int index) override;
    QString ItemText(int index, QAccessible::Text text) const override;
    QRect ItemRect(int index) const override;
    QAccessible::Role ItemRole(int index) const override;

    // What the cells said at the last change, to tell only what changed.
    std::vector<QString> lastNames_;
    std::vector<bool> lastSelected_;
    int lastSide_ = 0;
};

}  // namespace vantory
