/*
 * Fills the given area before writing the caption, which would otherwise be covered; the caption
 * stays at (10, 10) whichever area is repainted.
 */
#include "base/gui/PlaceholderWindow.h"

#include "platform/Fonts.h"

namespace vantory {

void PaintPlaceholder(platform::ScreenWindow& window, const QRect& area, const char* caption) {
    window.FillScreen(area, platform::SystemColourValue(platform::SystemColour::ButtonFace));
    const QFont font = platform::MakeFont(QStringLiteral("Arial"), 15);
    window.TextOnScreen(QPoint(10, 10), QString::fromLatin1(caption), font, Qt::black);
}

}  // namespace vantory
