#include "calendar/gui/GridLabels.h"

#include <QFontMetrics>
#include <QPainter>

namespace vantory {

GridLabels::GridLabels(QFont font) : font_(std::move(font)) {}

const platform::Sprite& GridLabels::Stamp(const QString& text, QColor colour) {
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
        painter.drawText(QPoint(0, QFontMetrics(font_).ascent()), text);
    }
    QImage mask(cell, QImage::Format_RGB32);
    QImage image(cell, QImage::Format_RGB32);
    const QRgb ink = colour.rgb() | 0xff000000u;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const bool set = (drawn.pixel(x, y) & 0xffffffu) != 0xffffffu;
            mask.setPixel(x, y, set ? 0xff000000u : 0xffffffffu);
            image.setPixel(x, y, set ? ink : 0xff000000u);
        }
    return *stamps_.insert(key, platform::Sprite{platform::Picture(image), platform::Picture(mask)});
}

QRect GridLabels::Draw(platform::Picture& target, QPoint topLeft, const QString& text, QColor colour) {
    if (text.isEmpty()) return QRect(topLeft, QSize(0, QFontMetrics(font_).height()));
    const platform::Sprite& stamp = Stamp(text, colour);
    target.CopyFrom(stamp.mask, topLeft, platform::RasterOp::And);
    target.CopyFrom(stamp.image, topLeft, platform::RasterOp::Or);
    return QRect(topLeft, stamp.Size());
}

int GridLabels::Width(const QString& text) { return text.isEmpty() ? 0 : Stamp(text, Qt::black).Size().width(); }

}  // namespace vantory
