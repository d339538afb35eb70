// The puzzle's own pictures: the default picture 83, a space scene (a ringed
// planet, a cratered moon, a small blue planet, a craft and stars over a
// nebula whose colour drifts across the whole sky, so that even the 22 x 22
// pieces of the hardest level tell apart), written as an 8-bit BMP with a
// 256-colour table; and the green ticks 41 / 42 (9 x 9) and 43 / 44 (20 x 20),
// each image black where transparent and its mask black where opaque.
// Every pixel is computed from its position, so the output is the same on
// every run.
#include "tools/bitmaps/WindowPictures.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vantory::bitmaps {
namespace {

// The scene's objects below are placed in absolute pixels of this square, so changing the side
// crops or extends the picture and only the sky's drift follows it.
constexpr int kSide = 440;

// Palette layout.
constexpr int kSkyBands = 10, kSkyLevels = 16;              // 0..159
// Shades 160 to 175 belong to the first band and 176 to 191 to the second; the ring borrows the
// second band too.
constexpr int kGiant = 160;                                  // 2 bands x 16 shades
constexpr int kBluePlanet = 192;                             // 16 shades
constexpr int kMoon = 208, kMoonLevels = 24;                 // 208..231
constexpr int kMetal = 232;                                  // 8 shades
constexpr int kFinDark = 240, kFin = 241, kWindow = 242, kWindowLight = 243;
constexpr int kFlame = 244;                                  // 4 colours
// These eight end at 255, the last index a byte can hold, so a longer range anywhere above needs
// another one shortened.
constexpr int kStar = 248;                                   // 8 colours

// Works in unsigned 32-bit arithmetic because its wrap-around is defined; the same position and
// seed therefore give the same bits on every machine, negative positions included.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double Lattice(int x, int y, std::uint32_t seed) { return (Hash(x, y, seed) & 0xffff) / 65535.0; }

// Smooth value noise in 0..1.
double Noise(double x, double y, std::uint32_t seed) {
    // floor, not a plain cast, because the craft's flame passes negative coordinates: -12.5 must
    // give cell -13 and fraction 0.5, whereas a cast would give -12 and -0.5.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // The smoothstep curve is flat at both ends, so neighbouring cells meet without a visible
    // crease; a fraction of 0.25 becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Lattice(ix, iy, seed) * (1 - sx) + Lattice(ix + 1, iy, seed) * sx;
    const double bottom = Lattice(ix, iy + 1, seed) * (1 - sx) + Lattice(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Adds four layers of noise, each half as strong and 2.1 times as fine as the one before, starting
// with cells 90 pixels wide. The weights add up to 1.875, and dividing by that sum brings the
// result back to 0..1.
double Clouds(double x, double y) {
    double sum = 0, weight = 0, scale = 1.0 / 90;
    for (int octave = 0; octave < 4; ++octave) {
        const double w = 1.0 / (1 << octave);
        sum += w * Noise(x * scale, y * scale, 17u + octave);
        weight += w;
        scale *= 2.1;
    }
    return sum / weight;
}

QRgb Scale(QColor c, double f) {
    return qRgb(std::clamp(static_cast<int>(c.red() * f), 0, 255), std::clamp(static_cast<int>(c.green() * f), 0, 255),
                std::clamp(static_cast<int>(c.blue() * f), 0, 255));
}

// Fills the table in the layout of the constants above. The pixel functions return bare indices
// into it, so a range moved here must move there as well.
QList<QRgb> Palette() {
    QList<QRgb> table(256, qRgb(0, 0, 0));
    // The sky drifts from violet at the top left through blue and teal to
    // rose at the bottom right.
    const std::array<QColor, kSkyBands> hues{QColor(120, 60, 200), QColor(80, 70, 220),  QColor(50, 100, 230),
                                             QColor(40, 150, 220), QColor(40, 190, 190), QColor(60, 200, 140),
                                             QColor(150, 190, 80), QColor(210, 150, 70), QColor(230, 90, 110),
                                             QColor(210, 60, 170)};
    // Level 0 keeps 12 percent of the hue and level 15 all of it. Band 2 at level 15 lands on
    // entry 47 with the plain colour (50, 100, 230).
    for (int band = 0; band < kSkyBands; ++band)
        for (int level = 0; level < kSkyLevels; ++level)
            table[band * kSkyLevels + level] = Scale(hues[band], 0.12 + 0.88 * level / (kSkyLevels - 1));
    const QColor giantBands[2]{QColor(235, 170, 90), QColor(190, 110, 60)};
    for (int band = 0; band < 2; ++band)
        for (int s = 0; s < 16; ++s) table[kGiant + band * 16 + s] = Scale(giantBands[band], 0.15 + 0.85 * s / 15);
    for (int s = 0; s < 16; ++s) table[kBluePlanet + s] = Scale(QColor(90, 160, 255), 0.15 + 0.85 * s / 15);
    for (int s = 0; s < kMoonLevels; ++s) table[kMoon + s] = Scale(QColor(235, 230, 220), 0.12 + 0.88 * s / (kMoonLevels - 1));
    for (int s = 0; s < 8; ++s) table[kMetal + s] = Scale(QColor(230, 232, 240), 0.35 + 0.65 * s / 7);
    table[kFinDark] = qRgb(140, 20, 30);
    table[kFin] = qRgb(220, 40, 50);
    table[kWindow] = qRgb(30, 60, 140);
    table[kWindowLight] = qRgb(150, 210, 255);
    table[kFlame + 0] = qRgb(200, 60, 10);
    table[kFlame + 1] = qRgb(250, 130, 20);
    table[kFlame + 2] = qRgb(255, 210, 60);
    table[kFlame + 3] = qRgb(255, 250, 200);
    const std::array<QRgb, 8> stars{qRgb(255, 255, 255), qRgb(255, 250, 210), qRgb(210, 225, 255), qRgb(255, 220, 180),
                                    qRgb(200, 200, 200), qRgb(255, 255, 160), qRgb(180, 200, 255), qRgb(240, 240, 255)};
    for (int i = 0; i < 8; ++i) table[kStar + i] = stars[i];
    return table;
}

struct Ball {
    double cx, cy, r;
};
constexpr Ball kGiantPlanet{305, 125, 78};
constexpr Ball kMoonBall{112, 328, 92};
constexpr Ball kBlueBall{392, 385, 34};

// Lambert shade in 0..1 for a point inside a ball lit from the upper left,
// or a negative value outside it.
double Shade(const Ball& b, double x, double y) {
    const double dx = (x - b.cx) / b.r, dy = (y - b.cy) / b.r;
    const double d2 = dx * dx + dy * dy;
    // Negative means outside, since 0 is a valid shade: the unlit side still has to be painted and
    // hide what lies behind it.
    if (d2 > 1) return -1;
    const double dz = std::sqrt(1 - d2);
    // The light's direction, with y growing downwards, so both negative parts point to the upper
    // left. Its length is about 1, which lets the dot product serve as the shade without
    // normalising; the middle of a ball gets 0.70.
    const double lx = -0.55, ly = -0.45, lz = 0.70;
    return std::clamp(dx * lx + dy * ly + dz * lz, 0.0, 1.0);
}

// Rounds to the nearest of the levels: shade 0.5 with 16 levels gives 7.5 + 0.5, so 8.
int Level(double shade, int levels) { return std::clamp(static_cast<int>(shade * (levels - 1) + 0.5), 0, levels - 1); }

// The ring's ellipse in the planet's tilted frame: 0 outside the ring.
bool OnRing(double x, double y, bool front) {
    // Turns the point into axes along (u) and across (v) the ring, so that both ellipses can be
    // tested upright.
    const double angle = -0.35;
    const double dx = x - kGiantPlanet.cx, dy = y - kGiantPlanet.cy;
    const double u = dx * std::cos(angle) - dy * std::sin(angle);
    const double v = dx * std::sin(angle) + dy * std::cos(angle);
    // A ring point lies inside the 150 x 34 ellipse but not inside the 104 x 22 one. With u = 0
    // and v = 28 the sums are about 0.68 and 1.62, so it is on the ring.
    const double e = (u * u) / (150.0 * 150.0) + (v * v) / (34.0 * 34.0);
    const double inner = (u * u) / (104.0 * 104.0) + (v * v) / (22.0 * 22.0);
    if (e > 1 || inner < 1) return false;
    // The lower half, v > 0, passes in front of the planet; the caller asks for each half
    // separately to paint the globe between them.
    return front == (v > 0);
}

struct Crater {
    double cx, cy, r;
};
// Centres are in picture coordinates, not relative to the moon, so moving the moon means moving
// these too.
constexpr std::array<Crater, 9> kCraters{{{80, 300, 20}, {140, 290, 13}, {120, 360, 24}, {70, 370, 10}, {160, 340, 9},
                                          {95, 265, 8},  {170, 385, 12}, {50, 330, 7},  {150, 255, 6}}};

int MoonPixel(double x, double y, double shade) {
    double s = shade * (0.85 + 0.15 * Noise(x / 6, y / 6, 5));
    for (const Crater& c : kCraters) {
        const double d = std::hypot(x - c.cx, y - c.cy);
        // The rim reaches 15 percent past the radius. A crater of radius 20 has its floor up to
        // 15, its wall up to 20 and its rim up to 23.
        if (d > c.r * 1.15) continue;
        if (d <= c.r) {
            // The floor is darker, its upper-left wall in shadow.
            const double wall = ((x - c.cx) + (y - c.cy)) / c.r;
            s *= d > c.r * 0.75 ? (wall < 0 ? 0.45 : 1.15) : 0.7;
        } else {
            s *= (x - c.cx) + (y - c.cy) < 0 ? 1.2 : 0.9;  // the lit rim
        }
    }
    return kMoon + Level(std::clamp(s, 0.0, 1.0), kMoonLevels);
}

// The craft flies up to the right; coordinates along and across its body.
int CraftPixel(double x, double y) {
    const double cx = 262, cy = 292, angle = -0.72;
    const double dx = x - cx, dy = y - cy;
    const double a = dx * std::cos(angle) + dy * std::sin(angle);   // along, nose at +
    const double c = -dx * std::sin(angle) + dy * std::cos(angle);  // across
    // The hull is 11 to either side until 30, then narrows evenly to a point at 52; at 41 it is
    // 5.5.
    const double halfWidth = a > 30 ? 11 * (1 - (a - 30) / 22.0) : 11;
    if (a >= -38 && a <= 52 && std::abs(c) <= halfWidth) {
        // The window is tested before nose and metal, which would otherwise cover it.
        if (std::hypot(a - 22, c) < 6) return std::hypot(a - 24, c + 2) < 2.5 ? kWindowLight : kWindow;
        if (a > 40) return kFin;
        // Brightest on the negative side, which faces the upper left like the lit side of the
        // balls: shade 7 at c = -11, falling to 4 at c = 11.
        const double light = 0.55 + 0.45 * (1 - (c + 11) / 22.0);
        return kMetal + std::clamp(static_cast<int>(light * 7 + 0.5), 0, 7);
    }
    // Fins at the tail.
    if (a >= -38 && a <= -14 && std::abs(c) > 11 && std::abs(c) <= 11 + (a + 38) * 0.0 + 12 - (a + 38) * 0.4)
        return c > 0 ? kFinDark : kFin;
    // The flame behind it.
    if (a < -38 && a > -80) {
        const double reach = (a + 80) / 42.0;  // 0 at the tip, 1 at the nozzle
        const double width = 9 * reach + 2 * Noise(a / 4, c / 4, 9);
        if (std::abs(c) < width) {
            // Hottest on the axis at the nozzle. Halfway along the axis heat is 0.5, and 0.5 * 4.2
            // picks colour 2.
            const double heat = reach * (1 - std::abs(c) / (width + 0.01));
            return kFlame + std::clamp(static_cast<int>(heat * 4.2), 0, 3);
        }
    }
    // Not 0, which is a real palette index.
    return -1;
}

int SkyPixel(int x, int y) {
    // The diagonal position runs from 0 to almost 1, and the noise shifts it by up to 0.04 either
    // way to make the band borders wavy; the clamp below catches what leaves the range at the
    // corners.
    const double drift = (x + y) / (2.0 * kSide) + 0.08 * (Noise(x / 70.0, y / 70.0, 3) - 0.5);
    const int band = std::clamp(static_cast<int>(drift * kSkyBands), 0, kSkyBands - 1);
    const double glow = Clouds(x, y);
    const int level = std::clamp(static_cast<int>((glow - 0.2) * 1.6 * kSkyLevels), 1, kSkyLevels - 1);
    const std::uint32_t h = Hash(x, y, 99);
    // About 4 pixels in 1000 become small stars. The colour comes from higher bits of the hash, so
    // it does not simply follow from the test that chose the pixel.
    if (h % 1000 < 4) return kStar + static_cast<int>((h >> 12) % 8);
    return band * kSkyLevels + level;
}

// Bright stars with four points, over the sky only.
bool BigStar(int x, int y, int& index) {
    static constexpr std::array<std::array<int, 2>, 9> kAt{
        {{30, 40}, {200, 30}, {410, 250}, {240, 420}, {60, 190}, {180, 160}, {420, 60}, {330, 300}, {20, 430}}};
    for (std::size_t i = 0; i < kAt.size(); ++i) {
        const int dx = std::abs(x - kAt[i][0]), dy = std::abs(y - kAt[i][1]);
        const int arm = 3 + static_cast<int>(i % 3);
        if ((dx == 0 && dy <= arm) || (dy == 0 && dx <= arm) || (dx <= 1 && dy <= 1)) {
            // The centre and its four direct neighbours are white; the arms' outer parts and the
            // core's corners take the star's own tint.
            index = kStar + (dx + dy <= 1 ? 0 : static_cast<int>(i % 8));
            return true;
        }
    }
    return false;
}

// The first hit wins, so the order of the tests is the order of depth, nearest first: craft, front
// of the ring, planet, back of the ring, moon, small planet, stars, sky.
int ScenePixel(int x, int y) {
    // Shapes are sampled at the pixel's centre; the stars and the sky use the whole coordinates,
    // which they compare or hash exactly.
    const double px = x + 0.5, py = y + 0.5;
    if (const int craft = CraftPixel(px, py); craft >= 0) return craft;
    // Shades 9 to 13 here against 7 to 11 for the far half below, which makes the near half look
    // brighter.
    if (OnRing(px, py, true)) return kGiant + 16 + 13 - static_cast<int>(Noise(px / 3, py / 3, 11) * 4);
    if (const double s = Shade(kGiantPlanet, px, py); s >= 0) {
        const double lat = (py - kGiantPlanet.cy + 0.25 * (px - kGiantPlanet.cx)) / 9.0 + Noise(px / 25, py / 8, 7) * 1.5;
        // Taking the lowest bit after floor alternates the stripes above the centre as well, where
        // lat is negative and a remainder could be -1.
        const int band = static_cast<int>(std::floor(lat)) & 1;
        return kGiant + band * 16 + Level(s, 16);
    }
    if (OnRing(px, py, false)) return kGiant + 16 + 11 - static_cast<int>(Noise(px / 3, py / 3, 11) * 4);
    if (const double s = Shade(kMoonBall, px, py); s >= 0) return MoonPixel(px, py, s);
    if (const double s = Shade(kBlueBall, px, py); s >= 0) {
        const double swirl = Noise(px / 9, py / 5, 13);
        return kBluePlanet + Level(std::clamp(s * (0.75 + 0.35 * swirl), 0.0, 1.0), 16);
    }
    int star = 0;
    if (BigStar(x, y, star)) return star;
    return SkyPixel(x, y);
}

QImage DefaultPicture() {
    QImage image(kSide, kSide, QImage::Format_Indexed8);
    image.setColorTable(Palette());
    for (int y = 0; y < kSide; ++y) {
        // Rows are fetched one by one because Qt may pad them to a longer stride than the width.
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kSide; ++x) row[x] = static_cast<uchar>(ScenePixel(x, y));
    }
    return image;
}

// Image and mask of a tick of `side` pixels: a lime tick, outlined in dark
// green on the large one.
struct TickPair {
    QImage image;
    QImage mask;
};

// Draws the tick white on black first, then derives image and mask from that one cover, so the two
// agree pixel for pixel.
TickPair Tick(int side) {
    QImage cover(side, side, QImage::Format_RGB32);
    cover.fill(Qt::black);
    {
        QPainter p(&cover);
        // Without smoothing each cover pixel is plainly black or white, and the threshold below
        // has no half tones to judge.
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::white);
        pen.setWidth(side >= 20 ? 3 : 2);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        if (side >= 20) p.drawPolyline(QPolygon({QPoint(4, 10), QPoint(8, 14), QPoint(16, 4)}));
        else p.drawPolyline(QPolygon({QPoint(1, 4), QPoint(3, 6), QPoint(7, 1)}));
    }
    // Positions outside count as uncovered, which lets the neighbour scan run over the border.
    const auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < side && y < side && qRed(cover.pixel(x, y)) > 128;
    };
    TickPair pair{QImage(side, side, QImage::Format_RGB32), QImage(side, side, QImage::Format_RGB32)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // On the large tick a pixel with any covered neighbour, diagonals included, becomes
            // outline; the small one keeps its bare shape.
            bool edge = false;
            if (side >= 20)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) edge = edge || covered(x + dx, y + dy);
            const bool inside = covered(x, y);
            const bool opaque = inside || edge;
            pair.image.setPixel(x, y, inside ? qRgb(0, 255, 0) : opaque ? qRgb(0, 96, 0) : qRgb(0, 0, 0));
            pair.mask.setPixel(x, y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return pair;
}

}  // namespace

// Needs the bitmaps folder to exist already. A failed save clears the result but the remaining
// pictures are still tried, and only saved paths join the list.
bool WritePuzzlePictures(const QDir& root, std::vector<QString>& written) {
    bool ok = SaveImage(DefaultPicture(), root.filePath(QStringLiteral("bitmaps/83.bmp")), written);
    const TickPair small = Tick(9);
    const TickPair large = Tick(20);
    ok &= SaveImage(small.image, root.filePath(QStringLiteral("bitmaps/41.png")), written);
    ok &= SaveImage(small.mask, root.filePath(QStringLiteral("bitmaps/42.png")), written);
    ok &= SaveImage(large.image, root.filePath(QStringLiteral("bitmaps/43.png")), written);
    ok &= SaveImage(large.mask, root.filePath(QStringLiteral("bitmaps/44.png")), written);
    return ok;
}

}  // namespace vantory::bitmaps
