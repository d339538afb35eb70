/*
 * Presents the drawn puzzle board to screen readers as a table of cells, though no widgets stand
 * behind them. PuzzleItems names the board and the status line and answers each cell's name, place
 * and state from the window's board and cursor; the table and cell interfaces hold no copy of
 * these values. Cells are made when first asked for. After a change, PuzzleItems compares each
 * made cell with what it last noted and announces the differences; a change of grid size throws
 * the cells away first. Table positions count row by row, while board cells count column by
 * column.
 */
#include "puzzle/gui/PuzzleAccessible.h"

#include "platform/AccessibleEvents.h"
#include "puzzle/gui/TPuzzleWin.h"

#include <QAccessibleTableInterface>

namespace vantory {
namespace {

class CellAccessible;

// The board: a table of side x side cells over the picture. Its cells are
// made at the first question and end with it or with a board of another size.
class BoardAccessible final : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // Only references are kept, so the owner and the items must outlive this interface.
    BoardAccessible(platform::DrawnAccessibility& owner, const PuzzleItems& items) : owner_(owner), items_(items) {}
    // The cells point back to this board, so they must not stay registered after it is gone.
    ~BoardAccessible() override { ForgetCells(); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the table interface is the second base, at another address than the
        // object's first base, and a void pointer can no longer be adjusted by the receiver.
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    bool isValid() const override { return owner_.HasKey(PuzzleItems::kBoard); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.Widget().window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return owner_.Window(); }
    int childCount() const override { return isValid() ? Side() * Side() : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Children count along the rows: at side 4, child 6 is row 1, column 2.
        return cellAt(index / Side(), index % Side());
    }
    // Searches only the cells made so far; a cell that was never handed out cannot be asked about.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }
    // Tries the cells one by one, at most 400 of them. A point on the strips beside the cells lies
    // in none and answers null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = owner_.Widget().mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < Side(); ++row)
            for (int column = 0; column < Side(); ++column)
                if (items_.CellRect(row, column).contains(local)) return cellAt(row, column);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const BoardCursor& c = items_.Window().Cursor();
        return owner_.Widget().hasFocus() ? cellAt(c.Row(), c.Column()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const platform::DrawnItemFace face = items_.Face(PuzzleItems::kBoard);
        if (t == QAccessible::Name) return face.name;
        if (t == QAccessible::Description) return face.description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect r = items_.Face(PuzzleItems::kBoard).rect;
        // Only the corner needs converting to screen coordinates; the size stays the same.
        return {owner_.Widget().mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !owner_.Widget().isVisible();
        s.focusable = true;
        return s;
    }

    QAccessibleInterface* cellAt(int row, int column) const override;
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The cursor holds at most one picked piece, and that piece is what counts as the selection.
    int selectedCellCount() const override { return items_.Window().Cursor().Picked() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        const BoardCursor& c = items_.Window().Cursor();
        // The picked value is a board cell number, not a child index, so the cursor has to split
        // it into row and column.
        if (const auto picked = c.Picked()) cells.append(cellAt(c.RowOf(*picked), c.ColumnOf(*picked)));
        return cells;
    }
    QString columnDescription(int column) const override { return QStringLiteral("Column %1").arg(column + 1); }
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
    // A board of another size: the cells of the old one go.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

    // The cell interface of `index` if a reader was given one.
    QAccessibleInterface* MadeCell(int index) const {
        // Looks up without making anything, unlike cellAt. Indexing the map here would add an
        // entry with id 0 for each cell asked about.
        const auto at = cells_.find(index);
        return at == cells_.end() ? nullptr : QAccessible::accessibleInterface(at->second);
    }
    const PuzzleItems& Items() const { return items_; }
    platform::DrawnAccessibility& Owner() const { return owner_; }

private:
    int Side() const { return items_.Side(); }
    void ForgetCells() {
        // Deleting by id both takes the cell out of Qt's registry and destroys it, so pointers
        // from earlier cellAt calls end here.
        for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    platform::DrawnAccessibility& owner_;
    const PuzzleItems& items_;
    // Mutable because the const queries fill it on demand. The keys depend on the side: 6 is row
    // 1, column 2 on a 4 x 4 board but row 0, column 6 on an 8 x 8 one, so entries must not
    // survive a change of size.
    mutable std::map<int, QAccessible::Id> cells_;  // by row * side + column
};

// One cell, known only by its place in the table. It is owned by Qt's registry and removed by the
// board's ForgetCells, so the plain pointer to the board holds for the cell's whole life.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardAccessible* board, int row, int column) : board_(board), row_(row), column_(column) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isValid() const override {
        // Checked against the present size: row 7 of an 8 x 8 board stops being valid as soon as
        // the board is 4 x 4, even before the cell is deleted.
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
        return isValid() && t == QAccessible::Name ? Items().CellName(row_, column_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = Items().CellRect(row_, column_);
        return QRect(board_->Owner().Widget().mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        return isValid() ? Items().CellState(row_, column_) : QAccessible::State();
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
    const PuzzleItems& Items() const { return board_->Items(); }

    BoardAccessible* board_;
    int row_;
    int column_;
};

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    // Bounds come first, since the index alone would not show a bad column: at side 4, row 0,
    // column 5 would pass for row 1, column 1.
    if (row < 0 || column < 0 || row >= Side() || column >= Side()) return nullptr;
    const int index = row * Side() + column;
    QAccessible::Id& id = cells_[index];
    // A new map entry starts as 0, which Qt does not give out as an id, so 0 means the cell is
    // still to be made. Later calls find the same interface again, and readers keep one identity
    // per cell.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new CellAccessible(const_cast<BoardAccessible*>(this), row, column));
    return QAccessible::accessibleInterface(id);
}

void Tell(QAccessibleInterface* item, QAccessible::Event type) {
    QAccessibleEvent event(item, type);
    platform::Announce(event);
}

}  // namespace

// Cells are not keyed items, so the board lists no children here; they are reached through
// BoardAccessible.
std::vector<int> PuzzleItems::Children(int key) const {
    return key == 0 ? std::vector<int>{kBoard, kStatus} : std::vector<int>{};
}

// Any key but the status line's is answered as the board.
platform::DrawnItemFace PuzzleItems::Face(int key) const {
    platform::DrawnItemFace face;
    const PuzzleBoard& board = window_.Board();
    if (key == kStatus) {
        face.name = window_.StatusText();
        face.rect = TPuzzleWin::kStatusArea;
        return face;
    }
    face.role = QAccessible::Table;
    face.name = QStringLiteral("Puzzle board");
    // One arg call fills both places, as the grid is square.
    face.description = board.Active() ? QStringLiteral("%1 rows of %1 pieces").arg(Side())
                                      : QStringLiteral("The whole picture; choose a difficulty to shuffle it.");
    // Covers the whole picture, including strips that belong to no cell, so it can be larger than
    // the cells together.
    face.rect = QRect(0, 0, board.PictureWidth(), board.PictureHeight());
    face.focusable = true;
    return face;
}

QAccessibleInterface* PuzzleItems::MakeItem(platform::DrawnAccessibility& owner, int key) const {
    // BoardChanged and FocusChanged cast the kBoard item to BoardAccessible without a check, so
    // this must go on making that type for the key.
    return key == kBoard ? new BoardAccessible(owner, *this) : nullptr;
}

int PuzzleItems::Side() const { return window_.Board().GridSide(); }

QString PuzzleItems::CellName(int row, int column) const {
    const PuzzleBoard& board = window_.Board();
    const BoardCursor& cursor = window_.Cursor();
    // Board cells count down the columns: at side 4, row 1, column 2 is cell 2 * 4 + 1 = 9, though
    // the same place is child 6 in the table.
    const int cell = column * Side() + row;
    // The whole picture shows while the board is inactive: every piece is in place.
    const bool inPlace = !board.Active() || board.IsCorrect(cell);
    QString name = QStringLiteral("Row %1, column %2, %3")
                       .arg(row + 1)
                       .arg(column + 1)
                       .arg(inPlace ? QStringLiteral("in place") : QStringLiteral("not in place"));
    // With nothing picked up the optional is empty and equals no cell number.
    if (cursor.Picked() == cell) name += QStringLiteral(", picked up");
    return name;
}

QRect PuzzleItems::CellRect(int row, int column) const {
    const PuzzleBoard& board = window_.Board();
    return QRect(column * board.CellWidth(), row * board.CellHeight(), board.CellWidth(), board.CellHeight());
}

QAccessible::State PuzzleItems::CellState(int row, int column) const {
    const BoardCursor& cursor = window_.Cursor();
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    // The cursor keeps its place while the window lacks the focus, so both conditions are needed.
    s.focused = window_.hasFocus() && cursor.Row() == row && cursor.Column() == column;
    s.selected = cursor.Picked() == column * Side() + row;
    s.invisible = !window_.isVisible();
    return s;
}

// Call after the board, cursor or status text has changed. What was last noted is kept in said_,
// saidSide_ and saidStatus_, so unchanged names, selections and status text are not announced
// again.
void PuzzleItems::BoardChanged(platform::DrawnAccessibility& accessibility) {
    auto* board = static_cast<BoardAccessible*>(accessibility.Item(kBoard));
    const int side = Side();
    if (side != saidSide_) {
        saidSide_ = side;
        said_.clear();
        QAccessibleTableModelChangeEvent reset(board, QAccessibleTableModelChangeEvent::ModelReset);
        // The old cells go before the event is sent, so a reader that asks back at once gets cells
        // of the new size.
        board->modelChange(&reset);
        platform::Announce(reset);
    }
    // Only the cells a reader was given are told of.
    for (int index = 0; index < side * side; ++index) {
        // Asking with cellAt instead would make up to 400 interfaces that no reader wanted.
        QAccessibleInterface* cell = board->MadeCell(index);
        if (!cell) continue;
        const int row = index / side, column = index % side;
        const std::pair<QString, bool> now{CellName(row, column), CellState(row, column).selected};
        const auto at = said_.find(index);
        // A cell met for the first time has nothing to compare with; it is only noted, and its
        // changes are told from the next call on.
        if (at != said_.end()) {
            if (now.first != at->second.first) Tell(cell, QAccessible::NameChanged);
            if (now.second != at->second.second) {
                QAccessible::State changed;
                // The event's flags name which states changed, not their new values, so selected
                // is set for a piece put down as well as for one picked up.
                changed.selected = true;
                QAccessibleStateChangeEvent event(cell, changed);
                platform::Announce(event);
            }
        }
        said_[index] = now;
    }
    Tell(board, QAccessible::DescriptionChanged);
    if (window_.StatusText() != saidStatus_) {
        saidStatus_ = window_.StatusText();
        accessibility.NamesChanged({kStatus});
    }
}

// Sends the focus to the cell under the cursor rather than to the board. cellAt makes that cell if
// need be, and from then on BoardChanged watches it too.
void PuzzleItems::FocusChanged(platform::DrawnAccessibility& accessibility) {
    if (!window_.hasFocus()) return;
    auto* board = static_cast<BoardAccessible*>(accessibility.Item(kBoard));
    const BoardCursor& c = window_.Cursor();
    Tell(board->cellAt(c.Row(), c.Column()), QAccessible::Focus);
}

}  // namespace vantory
