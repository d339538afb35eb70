#pragma once
// The numbers the puzzle window draws by: where a tick sits in a cell, how
// much of a dragged piece is drawn near the picture's right and bottom edges,
// where the pointer is held during a drag, and the status line's text.

#include "puzzle/core/PuzzleBoard.h"

#include <cstdint>
#include <string>

namespace vantory {

inline constexpr std::int32_t kSmallTick = 9;   // pictures 41 (image) / 42 (mask)
inline constexpr std::int32_t kLargeTick = 20;  // pictures 43 / 44

struct TickPlacement {
    std::int32_t side = kSmallTick;  // kSmallTick or kLargeTick
    std::int32_t offsetX = 0;        // inside the cell
    std::int32_t offsetY = 0;
    bool operator==(const TickPlacement&) const = default;
};

// From the smaller cell side s = min(w, h) div G: the large tick centred from
// 43 pixels, the small one centred from 10, below that at the cell's corner.
TickPlacement TickPlacementOf(const PuzzleBoard& board);

struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The dragged piece at pointer (x, y), grabbed `grabX`, `grabY` from its
// corner: drawn 3 pixels right of where the grab puts it, cut so that it keeps
// 5 pixels off the picture's right edge and stays inside its bottom edge.
PixelRect DraggedPieceRect(const PuzzleBoard& board, std::int32_t x, std::int32_t y, std::int32_t grabX,
                           std::int32_t grabY);

// Where a press holds the pointer, relative to the window's top-left corner:
// from (0, 0) to (w - 5, h - 8), right and bottom excluded as in a Win32
// rectangle, so the last pixel allowed is (w - 6, h - 9). Never less than
// one pixel each way.
PixelRect PressConfinement(const PuzzleBoard& board);

// "Total Pieces: 16    Pieces Correct: 3    Pieces Incorrect: 13      ".
std::string StatusLine(const PuzzleBoard& board);

}  // namespace vantory
