/*
 * Draws on and copies between 32-bit images held in memory, writing pixels straight into the
 * image's rows except for text, which goes through QPainter. Both non-null constructors end in
 * RGB32, and the casts to QRgb in the other methods rely on that. Coordinates may lie outside the
 * picture: areas are clipped before their loops, and lines are checked pixel by pixel in Plot. A
 * null picture takes no drawing, though Text still returns its measured cell.
 */
#include "platform/Picture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

namespace vantory::platform {

QColor SystemColourValue(SystemColour colour) {
    // Read afresh on each call, so a changed application palette shows in the next drawing.
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case SystemColour::ButtonHighlight: return palette.color(QPalette::Light);
    case SystemColour::ButtonShadow: return palette.color(QPalette::Dark);
    }
    return Qt::black;
}

Picture::Picture(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    // QImage leaves new pixels uninitialised, so without this fill the picture would start with
    // random content.
    image_.fill(Qt::black);
}

Picture::Picture(const QImage& image)
    : image_(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32)) {}

Picture Picture::Load(const QString& path) { return Picture(QImage(path)); }

QRgb Picture::Pixel(int x, int y) const {
    // The 0 differs from a black pixel, which reads 0xff000000.
    if (!image_.valid(x, y)) return 0;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
}

void Picture::Plot(int x, int y, QRgb pixel) {
    if (image_.valid(x, y)) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = pixel;
}

void Picture::Fill(const QRect& area, QColor colour) {
    const QRect clipped = area.intersected(image_.rect());
    if (clipped.isEmpty()) return;
    const QRgb pixel = colour.rgb() | 0xff000000u;
    uchar* base = image_.bits();  // one detach, not one per row
    const qsizetype stride = image_.bytesPerLine();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(base + y * stride);
        // QRect's right() is the last column inside, and std::fill stops before its end, hence the
        // + 1.
        std::fill(row + clipped.left(), row + clipped.right() + 1, pixel);
    }
}

void Picture::Fill(const QRect& area, SystemColour colour) { Fill(area, SystemColourValue(colour)); }

void Picture::Line(QPoint from, QPoint to, QColor colour, LineStyle style) {
    const QRgb pixel = colour.rgb() | 0xff000000u;
    // Bresenham, stopping before the end point.
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    // From (0,0) to (4,2), dx is 4, dy is -2 and error starts at 2; the loop plots (0,0), (1,1),
    // (2,1) and (3,2). Dotted keeps steps 0 and 2: (0,0) and (2,1). Equal end points plot nothing.
    int error = dx + dy;
    for (int n = 0; x != to.x() || y != to.y(); ++n) {
        if (style == LineStyle::Solid || n % 2 == 0) Plot(x, y, pixel);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Picture::HorizontalLine(int x, int y, int length, QColor colour, LineStyle style) {
    // Length 3 at x 5 covers 5, 6 and 7; a negative length runs left from x.
    Line({x, y}, {x + length, y}, colour, style);
}

void Picture::VerticalLine(int x, int y, int length, QColor colour, LineStyle style) {
    Line({x, y}, {x, y + length}, colour, style);
}

QSize TextCellSize(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QRect Picture::Text(QPoint topLeft, const QString& text, const QFont& font, QColor colour,
                    QColor background) {
    const QRect cell(topLeft, TextCellSize(text, font));
    if (image_.isNull()) return cell;
    // Fill writes to the pixels directly, so it is done before a painter is open on the image.
    if (background.isValid()) Fill(cell, background);
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(colour);
    // drawText places the baseline, so the ascent moves the cell's top to topLeft.
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + QFontMetrics(font).ascent()), text);
    return cell;
}

void Picture::CopyFrom(const Picture& source, const QRect& sourceArea, QPoint destination,
                       RasterOp op) {
    if (image_.isNull() || source.IsNull()) return;
    // Clip against the source, then the destination, keeping the two aligned.
    QRect from = sourceArea.intersected(source.Rect());
    // With a source area from x -2, 10 wide, and destination x -5, the first clip gives from 0,
    // width 8, and to -3; the second gives target 0, width 5, and from 3.
    QPoint to = destination + (from.topLeft() - sourceArea.topLeft());
    QRect target = QRect(to, from.size()).intersected(image_.rect());
    if (target.isEmpty()) return;
    from = QRect(from.topLeft() + (target.topLeft() - to), target.size());

    // Rows are copied through a temporary when source and target are one
    // picture, so an overlapping copy reads the old pixels.
    const bool same = &source == this;
    const QImage snapshot = same ? image_.copy(from) : QImage();
    const QImage& input = same ? snapshot : source.image_;
    // The snapshot holds just the copied area, so its rows and columns count from 0.
    const QPoint origin = same ? QPoint(0, 0) : from.topLeft();
    const int width = target.width();
    // Row addresses from one detach and the strides, not a scanLine per row
    // (each one checks whether the image is shared).
    const uchar* inBase = input.constBits();
    const qsizetype inStride = input.bytesPerLine();
    uchar* outBase = image_.bits();
    const qsizetype outStride = image_.bytesPerLine();
    for (int row = 0; row < target.height(); ++row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(inBase + (origin.y() + row) * inStride) + origin.x();
        QRgb* out = reinterpret_cast<QRgb*>(outBase + (target.top() + row) * outStride) + target.left();
        // RGB32 pixels carry an opaque alpha byte, which AND and OR keep.
        switch (op) {
        case RasterOp::Copy: std::copy(in, in + width, out); break;
        // A white source pixel keeps the target and a black one blackens it; with Or, black keeps
        // the target. An And with a mask followed by an Or thus draws a shape that isn't
        // rectangular.
        case RasterOp::And:
            for (int col = 0; col < width; ++col) out[col] &= in[col];
            break;
        case RasterOp::Or:
            for (int col = 0; col < width; ++col) out[col] |= in[col];
            break;
        }
    }
}

}  // namespace vantory::platform
