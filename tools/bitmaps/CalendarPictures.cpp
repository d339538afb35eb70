// The calendar's own pictures: the 4 x 4 flag dots of the year view (112 to
// 115) and the 25 x 20 flags of the month view and the notes window: whole
// flags on white (136 to 139), their pennants alone on black (141 to 144) and
// the mask that is black exactly where pole, outline and pennant are (145).
#include "tools/bitmaps/WindowPictures.h"

#include <QColor>
#include <array>

namespace vantory::bitmaps {
namespace {

constexpr int kFlagWidth = 25;
constexpr int kFlagHeight = 20;

// red, blue, green, purple: the dots' colours and the pennants' colours.
constexpr std::array<QRgb, 4> kDotColours{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(255, 0, 255)};
constexpr std::array<QRgb, 4> kPennantColours{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0),
                                              qRgb(255, 0, 255)};

// The pole: two pixels wide, from the top to a foot near the bottom.
bool OnPole(int x, int y) { return (x == 4 || x == 5) && y >= 1 && y <= 18; }

// The pennant's whole area, outline included: a swallow-tailed cloth hung
// from the pole's top.
bool InCloth(int x, int y) {
    if (x < 6 || x > 21 || y < 2 || y > 11) return false;
    const int notch = x - 16;  // the tail's cut grows towards the free edge
    return notch <= 0 || y < 7 - notch || y > 6 + notch;
}

bool OnOutline(int x, int y) {
    if (!InCloth(x, y)) return false;
    return !InCloth(x - 1, y) || !InCloth(x + 1, y) || !InCloth(x, y - 1) || !InCloth(x, y + 1);
}

bool InPennant(int x, int y) { return InCloth(x, y) && !OnOutline(x, y); }

QImage FlagImage(QRgb pennant) {
    QImage image(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x) {
            QRgb pixel = qRgb(255, 255, 255);
            if (OnPole(x, y) || OnOutline(x, y)) pixel = qRgb(0, 0, 0);
            else if (InPennant(x, y)) pixel = pennant;
            image.setPixel(x, y, pixel);
        }
    return image;
}

QImage PennantImage(QRgb pennant) {
    QImage image(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x) image.setPixel(x, y, InPennant(x, y) ? pennant : qRgb(0, 0, 0));
    return image;
}

QImage MaskImage() {
    QImage image(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x)
            image.setPixel(x, y, OnPole(x, y) || InCloth(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

// A black frame around a 2 x 2 centre.
QImage DotImage(QRgb centre) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) image.setPixel(x, y, centre);
    return image;
}

}  // namespace

bool WriteCalendarPictures(const QDir& root, std::vector<QString>& written) {
    const auto path = [&root](int id) { return root.filePath(QStringLiteral("bitmaps/%1.png").arg(id)); };
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ok &= SaveImage(DotImage(kDotColours[k]), path(112 + i), written);
        ok &= SaveImage(FlagImage(kPennantColours[k]), path(136 + i), written);
        ok &= SaveImage(PennantImage(kPennantColours[k]), path(141 + i), written);
    }
    ok &= SaveImage(MaskImage(), path(145), written);
    return ok;
}

}  // namespace vantory::bitmaps
