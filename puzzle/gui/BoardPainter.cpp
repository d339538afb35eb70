#include "puzzle/gui/BoardPainter.h"

#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "puzzle/core/BoardDrawing.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace vantory {
namespace {

const QColor kStatusColour(0, 0, 128);
constexpr int kStatusFontHeight = 15;

// The part of `from` that lies in both images once moved to `to`; `to` is
// moved along with it.
QRect Clip(const QImage& target, const QImage& source, QRect from, QPoint& to) {
    const QRect inSource = from.intersected(source.rect());
    to += inSource.topLeft() - from.topLeft();
    const QRect inTarget = QRect(to, inSource.size()).intersected(target.rect());
    const QRect clipped(inSource.topLeft() + (inTarget.topLeft() - to), inTarget.size());
    to = inTarget.topLeft();
    return clipped;
}

// (target AND mask) OR image, the tick's corner at `at`.
void PutTick(QImage& target, QPoint at, const TickPictures& tick) {
    QPoint to = at;
    const QRect whole = tick.image.rect();
    const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() + whole.width() <= target.width() &&
                        at.y() + whole.height() <= target.height();
    const QRect from = inside ? whole : Clip(target, tick.image, whole, to);
    if (from.isEmpty()) return;
    const qsizetype stride = target.bytesPerLine() / 4;
    const qsizetype tickStride = tick.image.bytesPerLine() / 4;
    QRgb* out = reinterpret_cast<QRgb*>(target.bits()) + to.y() * stride + to.x();
    const QRgb* image = reinterpret_cast<const QRgb*>(tick.image.constBits()) + from.y() * tickStride + from.x();
    const QRgb* mask = reinterpret_cast<const QRgb*>(tick.mask.constBits()) + from.y() * tickStride + from.x();
    for (int row = 0; row < from.height(); ++row, out += stride, image += tickStride, mask += tickStride)
        for (int col = 0; col < from.width(); ++col) out[col] = (out[col] & mask[col]) | image[col];
}

// Every cell's piece, a whole row of cells at a time, so the board image is
// written in order. Both images hold the whole board (440 x 440 at most).
void DrawPieces(QImage& boardImage, const QImage& picture, const PuzzleBoard& board) {
    const int g = board.GridSide();
    const int cellW = board.CellWidth();
    const int cellH = board.CellHeight();
    if (cellW == 0 || cellH == 0 || g * cellW > boardImage.width() || g * cellH > boardImage.height()) return;
    const qsizetype outStride = boardImage.bytesPerLine() / 4;
    const qsizetype inStride = picture.bytesPerLine() / 4;
    QRgb* const out = reinterpret_cast<QRgb*>(boardImage.bits());
    const QRgb* const in = reinterpret_cast<const QRgb*>(picture.constBits());
    const std::size_t bytes = static_cast<std::size_t>(cellW) * sizeof(QRgb);
    for (int r = 0; r < g; ++r) {
        const QRgb* from[kMaxPieces / 4 + 1];  // one per column: g <= 20
        for (int c = 0; c < g; ++c) {
            const PuzzleBoard::Point origin = board.PieceOrigin(c * g + r);
            from[c] = in + origin.y * inStride + origin.x;
        }
        for (int line = 0; line < cellH; ++line) {
            QRgb* to = out + (r * cellH + line) * outStride;
            for (int c = 0; c < g; ++c) std::memcpy(to + c * cellW, from[c] + line * inStride, bytes);
        }
    }
}

}  // namespace

QFont StatusLineFont() { return platform::MakeFont(QStringLiteral("Arial"), kStatusFontHeight); }

void CopyPixels(QImage& target, const QImage& source, const QRect& area, QPoint to) {
    const QRect from = Clip(target, source, area, to);
    if (from.isEmpty()) return;
    const qsizetype outStride = target.bytesPerLine() / 4;
    const qsizetype inStride = source.bytesPerLine() / 4;
    QRgb* out = reinterpret_cast<QRgb*>(target.bits()) + to.y() * outStride + to.x();
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constBits()) + from.y() * inStride + from.x();
    const std::size_t bytes = static_cast<std::size_t>(from.width()) * sizeof(QRgb);
    for (int row = 0; row < from.height(); ++row, out += outStride, in += inStride) std::memmove(out, in, bytes);
}

void FillPixels(QImage& target, const QRect& area, QColor colour) {
    const QRect clipped = area.intersected(target.rect());
    const QRgb pixel = colour.rgb() | 0xff000000u;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::fill(row + clipped.left(), row + clipped.right() + 1, pixel);
    }
}

void DrawBoard(QImage& boardImage, const QImage& picture, const PuzzleBoard& board, const BoardTicks* ticks,
               const QFont& statusFont) {
    const int cellW = board.CellWidth();
    const int cellH = board.CellHeight();
    const int g = board.GridSide();
    // The strips that belong to no cell show the picture's own pixels.
    CopyPixels(boardImage, picture, QRect(g * cellW, 0, picture.width() - g * cellW, picture.height()),
               QPoint(g * cellW, 0));
    CopyPixels(boardImage, picture, QRect(0, g * cellH, g * cellW, picture.height() - g * cellH),
               QPoint(0, g * cellH));
    const TickPlacement tick = TickPlacementOf(board);
    const TickPictures* sprite = ticks ? (tick.side == kLargeTick ? ticks->large : ticks->small) : nullptr;
    // A tick that overhangs its cell (cells under 10 pixels) is partly covered
    // by the cells drawn after it, so those boards go cell by cell.
    const bool inside = tick.offsetX + tick.side <= cellW && tick.offsetY + tick.side <= cellH;
    if (sprite && !inside) {
        for (int n = 0; n < board.Pieces(); ++n) {
            const QPoint cell(board.CellX(n), board.CellY(n));
            const PuzzleBoard::Point from = board.PieceOrigin(n);
            CopyPixels(boardImage, picture, QRect(from.x, from.y, cellW, cellH), cell);
            if (board.IsCorrect(n)) PutTick(boardImage, cell + QPoint(tick.offsetX, tick.offsetY), *sprite);
        }
    } else {
        DrawPieces(boardImage, picture, board);
        if (sprite)
            for (int n = 0; n < board.Pieces(); ++n)
                if (board.IsCorrect(n))
                    PutTick(boardImage, QPoint(board.CellX(n) + tick.offsetX, board.CellY(n) + tick.offsetY), *sprite);
    }
    // The text's opaque ground: the line reaches past the shown 440 pixels,
    // and all around it is the button face already, so the whole line's
    // height to the right edge is filled rather than measuring the text.
    const QFontMetrics metrics(statusFont);
    FillPixels(boardImage, QRect(kStatusLineAt.x(), kStatusLineAt.y(), boardImage.width(), metrics.height()),
               platform::SystemColourValue(platform::SystemColour::ButtonFace));
    QPainter painter(&boardImage);
    painter.setFont(statusFont);
    painter.setPen(kStatusColour);
    painter.drawText(QPoint(kStatusLineAt.x(), kStatusLineAt.y() + metrics.ascent()),
                     QString::fromStdString(StatusLine(board)));
}

}  // namespace vantory
