#pragma once
// Fonts by the face names the windows were designed with. The substitution
// table maps them to the metric-compatible faces installed here, and the
// height is the 1998 cell height (ascent plus descent) in pixels.

#include <QFont>
#include <QString>

namespace vantory::platform {

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

// "Arial" and "MS Sans Serif" -> Liberation Sans, "small fonts" -> DejaVu
// Sans (case-insensitive); any other face is used as given.
QString SubstituteFace(const QString& faceName);

// A font whose cell height is at most `cellHeight` pixels (as close as the
// face allows), weight on the 100..900 scale, without antialiasing so that
// colours stay exact. A characterWidth above 0 stretches or narrows the face
// so that its average character is that many pixels wide.
QFont MakeFont(const QString& faceName, int cellHeight, int weight = kNormalWeight, int characterWidth = 0);

}  // namespace vantory::platform
