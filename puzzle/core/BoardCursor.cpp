/*
 * Holds a focus cell and an optional picked-up cell on a square board, clamping row and column to
 * 0 up to side - 1. Fit must run again when the board's size changes.
 */
#include "puzzle/core/BoardCursor.h"

#include <algorithm>

namespace vantory {

void BoardCursor::Fit(std::int32_t side) {
    // A side below 1 would give the clamps an upper bound below their lower one.
    if (side < 1) side = 1;
    if (side != side_) picked_.reset();
    side_ = side;
    row_ = std::clamp(row_, 0, side_ - 1);
    column_ = std::clamp(column_, 0, side_ - 1);
}

bool BoardCursor::Move(std::int32_t rows, std::int32_t columns) { return MoveTo(row_ + rows, column_ + columns); }

bool BoardCursor::MoveTo(std::int32_t row, std::int32_t column) {
    row = std::clamp(row, 0, side_ - 1);
    column = std::clamp(column, 0, side_ - 1);
    const bool moved = row != row_ || column != column_;
    row_ = row;
    column_ = column;
    return moved;
}

BoardCursor::Press BoardCursor::PressFocus() {
    if (!picked_) {
        picked_ = FocusCell();
        return {false, *picked_, *picked_};
    }
    // A second press on the same cell is still a drop, with both cells equal.
    const Press dropped{true, *picked_, FocusCell()};
    picked_.reset();
    return dropped;
}

bool BoardCursor::Cancel() {
    const bool had = picked_.has_value();
    picked_.reset();
    return had;
}

}  // namespace vantory
