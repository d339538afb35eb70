/*
 * Renders a text once into a mask and image pair, keeps the pair in a map, and combines it into
 * the target on every later draw with the same key.
 */
#include "world/gui/TextStamps.h"

namespace vantory {

const TextStamps::Stamp& TextStamps::StampOf(const QString& text, const QFont& font, QColor colour) {
    const Key key {&font, text, colour.rgb()};
    auto found = stamps_.find(key);
    if (found != stamps_.end()) return found->second;

    // An empty text still gets a picture of at least 1 x 1, but the stamp keeps the measured cell,
    // so Draw can return early on an empty one.
    const QSize cell = platform::TextCellSize(text, font);
    // The text in white on black tells which pixels it inks, whatever its colour.
    platform::Picture ink(std::max(1, cell.width()), std::max(1, cell.height()));
    ink.Text(QPoint(0, 0), text, font, Qt::white);
    platform::Sprite stamp {platform::Picture(ink.Width(), ink.Height()), platform::Picture(ink.Width(), ink.Height())};
    stamp.mask.Fill(stamp.mask.Rect(), Qt::white);
    for (int y = 0; y < ink.Height(); ++y)
        for (int x = 0; x < ink.Width(); ++x)
            if (ink.Pixel(x, y) != 0xff000000u) {
                stamp.image.Fill(QRect(x, y, 1, 1), colour);
                stamp.mask.Fill(QRect(x, y, 1, 1), Qt::black);
            }
    // Map nodes do not move on insertion, so the returned reference holds until Clear.
    return stamps_.emplace(key, Stamp {std::move(stamp), cell}).first->second;
}

QRect TextStamps::Draw(platform::Picture& target, QPoint topLeft, const QString& text, const QFont& font,
                       QColor colour, QColor background) {
    const Stamp& stamp = StampOf(text, font, colour);
    const QRect cell(topLeft, stamp.cell);
    if (background.isValid()) target.Fill(cell, background);
    if (cell.isEmpty()) return cell;
    // The mask must go first: AND blackens the inked pixels and keeps the rest, then OR puts the
    // colour into the blackened ones.
    target.CopyFrom(stamp.sprite.mask, topLeft, platform::RasterOp::And);
    target.CopyFrom(stamp.sprite.image, topLeft, platform::RasterOp::Or);
    return cell;
}

}  // namespace vantory
