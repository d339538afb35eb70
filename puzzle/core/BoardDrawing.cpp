/*
 * Turns the board's current picture size, grid side and correct count into rectangles and a line
 * of text. Nothing is stored or changed here, so a result goes stale once the board changes and
 * has to be asked for again.
 */
#include "puzzle/core/BoardDrawing.h"

#include <algorithm>
#include <cstdio>

namespace vantory {

TickPlacement TickPlacementOf(const PuzzleBoard& board) {
    const std::int32_t cellW = board.CellWidth();
    const std::int32_t cellH = board.CellHeight();
    // The shorter picture side decides the size, yet each axis is centred on its own: a 440 x 300
    // picture on a grid of 4 gives s = 75, cells of 110 x 75 and the large tick at (45, 27).
    const std::int32_t s = std::min(board.PictureWidth(), board.PictureHeight()) / board.GridSide();
    if (s >= 43) return {kLargeTick, (cellW - kLargeTick) / 2, (cellH - kLargeTick) / 2};
    if (s >= 10) return {kSmallTick, (cellW - kSmallTick) / 2, (cellH - kSmallTick) / 2};
    return {kSmallTick, 0, 0};
}

PixelRect DraggedPieceRect(const PuzzleBoard& board, std::int32_t x, std::int32_t y, std::int32_t grabX,
                           std::int32_t grabY) {
    const std::int32_t w = board.PictureWidth();
    const std::int32_t h = board.PictureHeight();
    const std::int32_t left = x - grabX;
    const std::int32_t top = y - grabY;
    std::int32_t width = board.CellWidth();
    std::int32_t height = board.CellHeight();
    if (left + width + 5 > w) width = w - left - 5;
    if (top + height > h) height = h - top;
    // Past the right or bottom edge the cut size goes negative, so it becomes an empty rectangle.
    // The left and top are not cut and may be negative.
    return {left + 3, top, std::max(width, 0), std::max(height, 0)};
}

PixelRect PressConfinement(const PuzzleBoard& board) {
    return {0, 0, std::max(board.PictureWidth() - 5, 1), std::max(board.PictureHeight() - 8, 1)};
}

std::string StatusLine(const PuzzleBoard& board) {
    const int pieces = board.Pieces();
    const int correct = board.CorrectCount();
    char line[128];
    std::snprintf(line, sizeof line, "Total Pieces: %d    Pieces Correct: %d    Pieces Incorrect: %d      ", pieces,
                  correct, pieces - correct);
    return line;
}

}  // namespace vantory
