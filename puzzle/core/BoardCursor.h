#pragma once
// The keyboard's way over the board: a focus cell that the arrows move, and a
// piece that a first press picks up from the focus cell and a second press
// drops on the focus cell (the window swaps the two through the board, as a
// drag does). Rows and columns count from 0 at the top left; cells are
// numbered down the first column, then down the next, as the board numbers them.

#include <cstdint>
#include <optional>

namespace vantory {

class BoardCursor {
public:
    struct Press {
        bool droppedOn = false;  // false: picked up `from`
        std::int32_t from = 0;   // the piece picked up
        std::int32_t to = 0;     // where it was dropped (when droppedOn)
    };

    // A board of `side` cells each way: the focus is kept on it, a pick-up
    // of another board is forgotten.
    void Fit(std::int32_t side);
    // Moves the focus, held at the board's edges. True when it moved.
    bool Move(std::int32_t rows, std::int32_t columns);
    bool MoveTo(std::int32_t row, std::int32_t column);
    Press PressFocus();
    // Drops a pick-up without a swap. True when there was one.
    bool Cancel();

    std::int32_t Side() const { return side_; }
    std::int32_t Row() const { return row_; }
    std::int32_t Column() const { return column_; }
    std::int32_t FocusCell() const { return CellOf(row_, column_); }
    std::optional<std::int32_t> Picked() const { return picked_; }
    std::int32_t CellOf(std::int32_t row, std::int32_t column) const { return column * side_ + row; }
    std::int32_t RowOf(std::int32_t cell) const { return cell % side_; }
    std::int32_t ColumnOf(std::int32_t cell) const { return cell / side_; }

private:
    std::int32_t side_ = 4;
    std::int32_t row_ = 0;
    std::int32_t column_ = 0;
    std::optional<std::int32_t> picked_;
};

}  // namespace vantory
