#pragma once
// Fonts by the face names the windows were designed with. The substitution
// table maps them to faces installed here, and the height is the 1998 cell
// height (ascent plus descent) in pixels.

#include <QFont>
#include <QString>

namespace vantory::platform {

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

// Cells up to this height take the small-cell substitute.
inline constexpr int kSmallCellHeight = 15;

// "Arial" and "MS Sans Serif" -> Liberation Sans (metric-compatible with
// Arial), or DejaVu Sans Condensed in cells of kSmallCellHeight and less;
// "small fonts" -> DejaVu Sans (case-insensitive); any other face is used as
// given.
QString SubstituteFace(const QString& faceName, int cellHeight);

// A font whose cell height is at most `cellHeight` pixels (as close as the
// face allows), weight on the 100..900 scale, drawn without antialiasing so
// that colours stay exact, and with the faces' full hinting, which is what
// keeps letters apart in one-bit glyphs.
QFont MakeFont(const QString& faceName, int cellHeight, int weight = kNormalWeight);

// `font`, or where the ink of `text` runs wider than `width` DejaVu Sans's condensed
// face and then the largest smaller pixel size that fits, down to
// kSmallestFittedSize (a squeezed face breaks its one-bit letters apart).
inline constexpr int kSmallestFittedSize = 8;
QFont FittedToWidth(const QFont& font, const QString& text, int width);
// MakeFont(faceName, cellHeight, weight), or where the ink of `text` runs
// wider than `width` the font of the largest smaller cell that fits it.
QFont MakeFittingFont(const QString& faceName, int cellHeight, int weight, const QString& text, int width);
// The same for `text` wrapped at word breaks into `box`.
QFont FittedToBox(const QFont& font, const QString& text, QSize box);

}  // namespace vantory::platform
