/*
 * Renders each pair of text and colour once and answers both drawing and measuring from that
 * cache. Stamp does the rendering, and the other methods reach it directly or through one another.
 * Measuring uses the black stamp, since the shape of a text does not depend on its colour.
 */
#include "calendar/gui/GridLabels.h"

#include <QFontMetrics>
#include <QPainter>

namespace vantory {

GridLabels::GridLabels(QFont font) : font_(std::move(font)) {}

const platform::Sprite& GridLabels::Stamp(const QString& text, QColor colour) {
    // The hex colour holds no colon, so the first colon ends it and two different pairs cannot
    // share a key.
    const QString key = QString::number(colour.rgb(), 16) + QLatin1Char(':') + text;
    const auto found = stamps_.constFind(key);
    if (found != stamps_.constEnd()) return *found;

    const QSize cell = platform::TextCellSize(text, font_).expandedTo(QSize(1, 1));
    QImage drawn(cell, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent puts the top of the text at the cell's top.
        painter.drawText(QPoint(0, QFontMetrics(font_).ascent()), text);
    }
    QImage mask(cell, QImage::Format_RGB32);
    QImage image(cell, QImage::Format_RGB32);
    const QRgb ink = colour.rgb() | 0xff000000u;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            // Any pixel that is not pure white counts as ink and gets the full colour.
            const bool set = (drawn.pixel(x, y) & 0xffffffu) != 0xffffffu;
            mask.setPixel(x, y, set ? 0xff000000u : 0xffffffffu);
            image.setPixel(x, y, set ? ink : 0xff000000u);
        }
    // The reference points into the hash, and a later insertion may move its entries, so callers
    // finish with one stamp before asking for another.
    return *stamps_.insert(key, platform::Sprite{platform::Picture(image), platform::Picture(mask)});
}

QRect GridLabels::Draw(platform::Picture& target, QPoint topLeft, const QString& text, QColor colour) {
    if (text.isEmpty()) return QRect(topLeft, QSize(0, QFontMetrics(font_).height()));
    const platform::Sprite& stamp = Stamp(text, colour);
    // AND clears the inked pixels to black and keeps the rest; OR then adds the colour. In the
    // other order the mask would wipe out the ink.
    target.CopyFrom(stamp.mask, topLeft, platform::RasterOp::And);
    target.CopyFrom(stamp.image, topLeft, platform::RasterOp::Or);
    return QRect(topLeft, stamp.Size());
}

int GridLabels::Width(const QString& text) { return text.isEmpty() ? 0 : Stamp(text, Qt::black).Size().width(); }

int GridLabels::InkWidth(const QString& text) {
    if (text.isEmpty()) return 0;
    const platform::Picture& mask = Stamp(text, Qt::black).mask;
    // Scans from the right, so the first black pixel met is in the last inked column; column 4
    // gives a width of 5.
    for (int x = mask.Width() - 1; x >= 0; --x)
        for (int y = 0; y < mask.Height(); ++y)
            if (mask.Pixel(x, y) == 0xff000000u) return x + 1;
    return 0;
}

int GridLabels::InkLeft(const QString& text) {
    const platform::Picture& mask = Stamp(text, Qt::black).mask;
    for (int x = 0; x < mask.Width(); ++x)
        for (int y = 0; y < mask.Height(); ++y)
            if (mask.Pixel(x, y) == 0xff000000u) return x;
    return 0;
}

void GridLabels::DrawSpaced(platform::Picture& target, QPoint topLeft, const QString& text, QColor colour) {
    int x = topLeft.x();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString letter(text[i]);
        // Taking off the letter's blank left columns puts its ink exactly at x. If the last letter
        // stood at 10 with an ink width of 5, x is 16: its ink ends at 14 and column 15 stays
        // clear.
        if (i > 0) x -= InkLeft(letter);
        Draw(target, QPoint(x, topLeft.y()), letter, colour);
        x += InkWidth(letter) + 1;
    }
}

}  // namespace vantory
