#include "puzzle/gui/PuzzleAccessible.h"

#include "puzzle/gui/TPuzzleWin.h"

#include <QAccessibleTableInterface>

namespace vantory {
namespace {

class CellAccessible;

// The board: a table of side x side cells over the picture.
class BoardAccessible final : public platform::AccessibleItem, public QAccessibleTableInterface {
public:
    BoardAccessible(PuzzleAccessible* owner, QWidget* widget, const platform::AccessibleItemSource* source)
        : AccessibleItem(owner, widget, source, PuzzleAccessible::kBoardChild), owner_(owner) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    int childCount() const override { return isValid() ? Side() * Side() : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / Side(), index % Side());
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return cells_.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < Side(); ++row)
            for (int column = 0; column < Side(); ++column)
                if (cellAt(row, column)->rect().contains(x, y)) return cellAt(row, column);
        return nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override;
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return Window().Cursor().Picked() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const BoardCursor& c = Window().Cursor();
        if (const auto picked = c.Picked()) cells.append(cellAt(c.RowOf(*picked), c.ColumnOf(*picked)));
        return cells;
    }
    QString columnDescription(int column) const override {
        return QStringLiteral("Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("Row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Side(); }
    int rowCount() const override { return Side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The window tells of a new board size; the cells of the old one go.
    void modelChange(QAccessibleTableModelChangeEvent*) override { cells_.Clear(); }

    QAccessibleInterface* MadeCell(int row, int column) const {
        return row < Side() && column < Side() ? cells_.Made(row * Side() + column) : nullptr;
    }
    PuzzleAccessible* Owner() const { return owner_; }

private:
    int Side() const { return owner_->Side(); }
    const TPuzzleWin& Window() const { return owner_->Window(); }

    PuzzleAccessible* owner_;
    mutable platform::AccessibleItems cells_;
};

class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardAccessible* board, int row, int column) : board_(board), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isValid() const override {
        return board_->isValid() && row_ < board_->rowCount() && column_ < board_->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return board_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        return t == QAccessible::Name ? Owner().CellName(row_, column_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = Owner().CellRect(row_, column_);
        return QRect(Owner().Window().mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        return isValid() ? Owner().CellState(row_, column_) : QAccessible::State();
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return board_; }

private:
    const PuzzleAccessible& Owner() const { return *board_->Owner(); }

    BoardAccessible* board_;
    int row_;
    int column_;
};

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= Side() || column >= Side()) return nullptr;
    auto* self = const_cast<BoardAccessible*>(this);
    return cells_.At(row * Side() + column, [self, row, column] { return new CellAccessible(self, row, column); });
}

}  // namespace

PuzzleAccessible::PuzzleAccessible(TPuzzleWin* window) : DrawnWindowAccessible(window) {}

void PuzzleAccessible::Install() { platform::InstallAccessibleFactory<TPuzzleWin, PuzzleAccessible>(); }

const TPuzzleWin& PuzzleAccessible::Window() const { return *static_cast<const TPuzzleWin*>(widget()); }

int PuzzleAccessible::Side() const { return Window().Board().GridSide(); }

QAccessibleInterface* PuzzleAccessible::MakeItem(int index) {
    if (index == kBoardChild) return new BoardAccessible(this, widget(), this);
    return DrawnWindowAccessible::MakeItem(index);
}

QAccessibleInterface* PuzzleAccessible::focusChild() const {
    return Window().hasFocus() ? FocusCell() : nullptr;
}

QString PuzzleAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: return QStringLiteral("Puzzle");
    case QAccessible::Description:
        return QStringLiteral("Arrow keys move over the board; Space or Return picks a piece up, a second press "
                              "swaps it with the piece under the focus; Escape puts it back.");
    default: return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface* PuzzleAccessible::Cell(int row, int column) const {
    return static_cast<BoardAccessible*>(child(kBoardChild))->cellAt(row, column);
}

QAccessibleInterface* PuzzleAccessible::FocusCell() const {
    const BoardCursor& c = Window().Cursor();
    return Cell(c.Row(), c.Column());
}

QString PuzzleAccessible::CellName(int row, int column) const {
    const TPuzzleWin& w = Window();
    const PuzzleBoard& board = w.Board();
    const int cell = w.Cursor().CellOf(row, column);
    // The whole picture shows while the board is inactive: every piece is in place.
    const bool inPlace = !board.Active() || board.IsCorrect(cell);
    QString name = QStringLiteral("Row %1, column %2, %3")
                       .arg(row + 1)
                       .arg(column + 1)
                       .arg(inPlace ? QStringLiteral("in place") : QStringLiteral("not in place"));
    if (w.Cursor().Picked() == cell) name += QStringLiteral(", picked up");
    return name;
}

QRect PuzzleAccessible::CellRect(int row, int column) const {
    const PuzzleBoard& board = Window().Board();
    return QRect(column * board.CellWidth(), row * board.CellHeight(), board.CellWidth(), board.CellHeight());
}

QAccessible::State PuzzleAccessible::CellState(int row, int column) const {
    const TPuzzleWin& w = Window();
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    s.focused = w.hasFocus() && w.Cursor().Row() == row && w.Cursor().Column() == column;
    s.selected = w.Cursor().Picked() == w.Cursor().CellOf(row, column);
    if (!w.isVisible()) s.invisible = true;
    return s;
}

QString PuzzleAccessible::ItemText(int index, QAccessible::Text text) const {
    const TPuzzleWin& w = Window();
    if (index == kStatusChild) return text == QAccessible::Name ? w.StatusText() : QString();
    switch (text) {
    case QAccessible::Name: return QStringLiteral("Puzzle board");
    case QAccessible::Description:
        if (!w.Board().Active()) return QStringLiteral("The whole picture; choose a difficulty to shuffle it.");
        return QStringLiteral("%1 rows of %1 pieces").arg(Side());
    default: return {};
    }
}

QRect PuzzleAccessible::ItemRect(int index) const {
    const PuzzleBoard& board = Window().Board();
    if (index == kStatusChild) return TPuzzleWin::kStatusArea;
    return QRect(0, 0, board.PictureWidth(), board.PictureHeight());
}

QAccessible::Role PuzzleAccessible::ItemRole(int index) const {
    return index == kStatusChild ? QAccessible::StaticText : QAccessible::Table;
}

void PuzzleAccessible::BoardChanged() {
    auto* board = static_cast<BoardAccessible*>(child(kBoardChild));
    const int side = Side();
    if (side != lastSide_) {
        lastSide_ = side;
        lastNames_.assign(static_cast<std::size_t>(side * side), QString());
        lastSelected_.assign(static_cast<std::size_t>(side * side), false);
        QAccessibleTableModelChangeEvent reset(board, QAccessibleTableModelChangeEvent::ModelReset);
        board->modelChange(&reset);
        platform::NotifyAccessibleEvent(reset);
    }
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const auto i = static_cast<std::size_t>(row * side + column);
            const QString name = CellName(row, column);
            const bool selected = CellState(row, column).selected;
            QAccessibleInterface* cell = board->MadeCell(row, column);
            if (name != lastNames_[i]) {
                lastNames_[i] = name;
                if (cell) platform::NotifyAccessible(cell, QAccessible::NameChanged);
            }
            if (selected != lastSelected_[i]) {
                lastSelected_[i] = selected;
                QAccessible::State changed;
                changed.selected = true;
                if (cell) platform::NotifyAccessibleState(cell, changed);
            }
        }
    RefreshItems(0, ItemCount());
}

void PuzzleAccessible::FocusChanged() {
    if (Window().hasFocus()) platform::NotifyAccessible(FocusCell(), QAccessible::Focus);
}

}  // namespace vantory
