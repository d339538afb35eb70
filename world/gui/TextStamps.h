#pragma once
// Text drawn as stamps: each (font, text, colour) is rendered once into an
// image and mask pair and then combined into the picture like a sprite (AND
// the mask, OR the image). The fonts draw without antialiasing, so a stamp
// leaves exactly the pixels that drawing the text would; the full redraw
// draws some eighty labels and would otherwise lay out each one anew.
// Fonts are told apart by address: the fonts must outlive the stamps.

#include "platform/Sprite.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <map>
#include <tuple>

namespace vantory {

class TextStamps final {
public:
    // As platform::Picture::Text: the cell's top-left at `topLeft`, a valid
    // background filling the cell first. Returns the cell.
    QRect Draw(platform::Picture& target, QPoint topLeft, const QString& text, const QFont& font, QColor colour,
               QColor background = QColor());

    void Clear() { stamps_.clear(); }

private:
    struct Stamp {
        platform::Sprite sprite;
        QSize cell;
    };
    using Key = std::tuple<const QFont*, QString, QRgb>;
    const Stamp& StampOf(const QString& text, const QFont& font, QColor colour);

    std::map<Key, Stamp> stamps_;
};

}  // namespace vantory
