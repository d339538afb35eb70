#pragma once
// Texts of one font, drawn once and then stamped: each text is kept as a mask
// (black where its pixels are) and an image (its colour there, black
// elsewhere), combined into the target by AND and OR. The result is that of
// drawing the text with a transparent background (the fonts draw without
// antialiasing), at a small part of the cost, which the year view's hundreds
// of day numbers need.

#include "platform/Sprite.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

namespace vantory {

class GridLabels final {
public:
    explicit GridLabels(QFont font);

    const QFont& Font() const { return font_; }

    // Draws `text` with its cell's top-left corner at `topLeft`; returns the
    // cell (advance width x font height).
    QRect Draw(platform::Picture& target, QPoint topLeft, const QString& text, QColor colour);
    int Width(const QString& text);
    // From the cell's left edge to just past its rightmost inked column.
    int InkWidth(const QString& text);
    // Draws `text` letter by letter, each one's ink starting one column clear
    // of the last one's, the first at the ink's own place from `topLeft`.
    void DrawSpaced(platform::Picture& target, QPoint topLeft, const QString& text, QColor colour);

private:
    const platform::Sprite& Stamp(const QString& text, QColor colour);
    int InkLeft(const QString& text);

    QFont font_;
    QHash<QString, platform::Sprite> stamps_;
};

}  // namespace vantory
