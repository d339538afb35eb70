#include "contacts/gui/ContactHintStrip.h"

#include "platform/Fonts.h"
#include "resources/Resources.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <array>

namespace vantory {
namespace {

struct Hint {
    int x, y;
    const char* text;
    int room;  // up to the next bullet
};

// The misspelt "seperator" is the program's own wording.
constexpr std::array<Hint, 6> kHints{{
    {15, 0, "Right Click start of", 93},
    {15, 11, "line to amend.", 93},
    {120, 0, "Click column heading to sort,", 138},
    {120, 11, "click again to reverse sort.", 138},
    {270, 0, "Move the seperator between column", 370},
    {270, 11, "headings for column width.", 370},
}};

constexpr std::array<int, 3> kBulletX{3, 110, 260};
constexpr int kBulletSize = 7;
constexpr int kBulletBitmap = 40;
constexpr int kHintFontHeight = 11;

// Bitmap 40, the 7 x 7 round bullet, on the button face.
QImage Bullet(QColor face) {
    QImage bullet(kBulletSize, kBulletSize, QImage::Format_RGB32);
    bullet.fill(face);
    QPainter painter(&bullet);
    painter.drawImage(QPoint(0, 0), QImage(BitmapPath(kBulletBitmap)));
    return bullet;
}

}  // namespace

platform::Picture DrawHintStrip() {
    platform::Picture strip(kHintStripWidth, kHintStripHeight);
    const QColor face = platform::SystemColourValue(platform::SystemColour::ButtonFace);
    strip.Fill(strip.Rect(), face);
    const platform::Picture bullet(Bullet(face));
    for (int x : kBulletX) strip.CopyFrom(bullet, QPoint(x, 0));
    const QFont font = platform::MakeFont(QStringLiteral("small fonts"), kHintFontHeight);
    // The substitute face runs wider than the 1998 one: a text that would run
    // into the next bullet is set smaller.
    for (const Hint& hint : kHints) {
        const QString text = QString::fromLatin1(hint.text);
        strip.Text(QPoint(hint.x, hint.y), text, platform::FittedToWidth(font, text, hint.room), Qt::black);
    }
    return strip;
}

QString HintStripText() {
    QStringList texts;
    for (const Hint& hint : kHints) texts << QString::fromLatin1(hint.text);
    return texts.join(u' ');
}

}  // namespace vantory
