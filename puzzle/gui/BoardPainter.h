#pragma once
// Draws the puzzle board into the window's board image: the strips beside
// the cells from the picture itself, then each cell's piece, a tick on each
// correct piece when ticks are shown (the board under the tick ANDed with its
// mask, ORed with its image), and the status line below the board.
// The board is 400 small copies at the hardest level, so the pixels are
// moved row by row here rather than through a copy call per row.

#include "puzzle/core/PuzzleBoard.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace vantory {

// A tick's image (black where transparent) and mask (black where opaque).
struct TickPictures {
    QImage image;
    QImage mask;
};

struct BoardTicks {
    const TickPictures* small = nullptr;  // 9 x 9, pictures 41 / 42
    const TickPictures* large = nullptr;  // 20 x 20, pictures 43 / 44
};

inline constexpr QPoint kStatusLineAt{70, 446};

// The status line's font: "Arial", 15 pixels, normal weight.
QFont StatusLineFont();

// Every image here is QImage::Format_RGB32. `ticks` null: no ticks.
void DrawBoard(QImage& boardImage, const QImage& picture, const PuzzleBoard& board, const BoardTicks* ticks,
               const QFont& statusFont);

// `source`'s `from` to `to` in `target`, clipped to both images.
void CopyPixels(QImage& target, const QImage& source, const QRect& from, QPoint to);
void FillPixels(QImage& target, const QRect& area, QColor colour);

}  // namespace vantory
