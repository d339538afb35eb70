// The World Time View's 30 pictures: the night and day maps (67, 68), filled
// from the projected land outline that tools/maps writes, and the sprites of
// the home marker, the boat and the plane. Each sprite is drawn once as a
// shape; its image (colour where opaque, black elsewhere) and its mask (black
// where opaque, white elsewhere) both come from that shape, so they agree, and
// the outermost ring of every cell stays clear so a one-pixel move never
// leaves a trail. Written to world/N.png.
#include "tools/bitmaps/WindowPictures.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTransform>

#include <cstdio>
#include <functional>
#include <optional>

namespace vantory::bitmaps {
namespace {

constexpr int kMapWidth = 570;
constexpr int kMapHeight = 300;

// Two VGA colours per map; the sprites use colours the view shows nowhere else.
const QColor kNightSea(0, 0, 128), kNightLand(0, 128, 0);
const QColor kDaySea(0, 0, 255), kDayLand(0, 255, 0);
const QColor kPlaneRed(255, 0, 0), kPlaneWindow(255, 255, 0);
const QColor kHull(255, 0, 255);
const QColor kWall(255, 128, 0), kRoof(128, 0, 0), kHouseWindow(255, 255, 0), kDoor(0, 255, 255);

// The path of land.svg: absolute M/L/Z commands, as d3-geo writes them.
std::optional<QPainterPath> ReadLandOutline(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString svg = QString::fromUtf8(in.readAll());
    const QRegularExpressionMatch found = QRegularExpression(QStringLiteral(" d=\"([^\"]*)\"")).match(svg);
    if (!found.hasMatch()) return std::nullopt;
    const QString d = found.captured(1);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    static const QRegularExpression token(QStringLiteral("([MLZ])|(-?[0-9.]+),(-?[0-9.]+)"));
    QChar command = u'M';
    for (auto it = token.globalMatch(d); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            command = m.captured(1).front();
            if (command == u'Z') path.closeSubpath();
            continue;
        }
        const QPointF p(m.captured(2).toDouble(), m.captured(3).toDouble());
        if (command == u'M') {
            path.moveTo(p);
            command = u'L';
        } else {
            path.lineTo(p);
        }
    }
    return path;
}

QImage MapPicture(const QPainterPath& land, const QColor& sea, const QColor& ground) {
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    image.fill(sea);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(land);
    return image;
}

// A shape: colours on a transparent ground.
using Shape = std::function<void(QPainter&)>;

QImage DrawShape(int width, int height, const Shape& draw) {
    QImage shape(width, height, QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        draw(p);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Opaque or clear, nothing between; a colour that reads as black
            // would be taken for transparent.
            QRgb px = shape.pixel(x, y);
            if (edge || qAlpha(px) < 128) px = 0;
            else if ((px & 0xffffff) == 0) px = qRgb(1, 1, 1);
            else px |= 0xff000000u;
            shape.setPixel(x, y, px);
        }
    return shape;
}

QImage ImageOf(const QImage& shape) {
    QImage image(shape.size(), QImage::Format_RGB32);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            const QRgb px = shape.pixel(x, y);
            image.setPixel(x, y, qAlpha(px) ? (px | 0xff000000u) : qRgb(0, 0, 0));
        }
    return image;
}

QImage MaskOf(const QImage& shape) {
    QImage mask(shape.size(), QImage::Format_RGB32);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            mask.setPixel(x, y, qAlpha(shape.pixel(x, y)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return mask;
}

// A figure drawn pointing east around the cell's middle, turned to `degrees`
// (clockwise on the screen, so 90 points south) and scaled to the cell.
Shape Turned(double degrees, double cell, const std::function<void(QPainter&)>& eastward, double design) {
    return [=](QPainter& p) {
        QTransform t;
        t.translate(cell / 2.0, cell / 2.0);
        t.rotate(degrees);
        t.scale(cell / design, cell / design);
        t.translate(-design / 2.0, -design / 2.0);
        p.setTransform(t);
        eastward(p);
    };
}

// The plane, designed on a 15 x 15 cell, nose to the east.
void PlaneEast(QPainter& p) {
    p.setBrush(kPlaneRed);
    p.drawPolygon(QPolygonF({{2.0, 6.5}, {12.0, 6.5}, {13.5, 7.5}, {12.0, 8.5}, {2.0, 8.5}}));       // body
    p.drawPolygon(QPolygonF({{6.0, 7.0}, {9.0, 7.0}, {6.5, 1.5}, {5.0, 1.5}}));                      // wing
    p.drawPolygon(QPolygonF({{6.0, 8.0}, {9.0, 8.0}, {6.5, 13.5}, {5.0, 13.5}}));                    // wing
    p.drawPolygon(QPolygonF({{1.5, 4.5}, {3.0, 4.5}, {4.0, 7.0}, {4.0, 8.0}, {3.0, 10.5}, {1.5, 10.5}}));  // tail
    p.setBrush(kPlaneWindow);
    p.drawRect(QRectF(10.5, 7.0, 1.0, 1.0));
}

// The boat, a sailing boat seen from the side as on the tool bar, designed on
// a 22 x 22 cell with its bow to the east.
const QColor kSail(255, 255, 192);
void BoatEast(QPainter& p) {
    p.setBrush(kHull);
    p.drawPolygon(QPolygonF({{2.0, 14.5}, {20.5, 14.5}, {17.0, 18.5}, {5.0, 18.5}}));  // hull
    p.drawRect(QRectF(10.0, 2.5, 1.0, 12.0));                                           // mast
    p.setBrush(kSail);
    p.drawPolygon(QPolygonF({{9.5, 3.0}, {9.5, 13.5}, {3.0, 13.5}}));    // mainsail
    p.drawPolygon(QPolygonF({{11.5, 4.5}, {11.5, 13.5}, {17.5, 13.5}}));  // jib
}

// The boat's heading as the side view shows it: bow east or (mirrored) west,
// tilted bow up when the course has a northward part, bow down southward.
Shape BoatHeading(bool west, double tilt) {
    return [=](QPainter& p) {
        QTransform t;
        t.translate(11.0, 11.0);
        t.scale(west ? -1.0 : 1.0, 1.0);
        t.rotate(tilt);
        t.translate(-11.0, -11.0);
        p.setTransform(t);
        BoatEast(p);
    };
}

// The diagonal planes, set pixel by pixel: turned from the eastward drawing
// they lost their cockpit and read as blobs. R body, Y cockpit window.
constexpr const char* kPlaneNorthEast[15] = {
    "...............", "...............", "...........RR..", "..R.......RYR..", "..RR.....RRR...",
    "...RRR..RRR....", "....RRRRRR.....", "......RRR......", ".....RRRR......", ".R..RRR.RR.....",
    ".RRRRR..RR.....", "..RRR....RR....", "....R.....RR...", "....RR.........", "...............",
};
constexpr const char* kPlaneNorthWestSmall[10] = {
    "..........", "..R.......", "..RY......", "...RR...R.", "....RR.RR.",
    "...RRRRR..", "..R.RRR...", ".RR..RRR..", "......R...", "..........",
};

// `rows` as drawn, or upside down (the north-east plane heading south-east).
Shape PixelPlane(const char* const* rows, int size, bool upsideDown) {
    return [=](QPainter& p) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const char c = rows[upsideDown ? size - 1 - y : y][x];
                if (c != '.') p.fillRect(QRect(x, y, 1, 1), c == 'Y' ? kPlaneWindow : kPlaneRed);
            }
    };
}

void House(QPainter& p) {
    p.setBrush(kRoof);
    p.drawPolygon(QPolygonF({{1.5, 9.5}, {10.5, 1.5}, {19.5, 9.5}}));
    p.setBrush(kWall);
    p.drawRect(QRectF(3.0, 9.0, 15.0, 10.0));
    p.setBrush(kHouseWindow);
    p.drawRect(QRectF(5.0, 11.0, 3.0, 3.0));
    p.drawRect(QRectF(13.0, 11.0, 3.0, 3.0));
    p.setBrush(kDoor);
    p.drawRect(QRectF(9.0, 13.0, 3.0, 6.0));
}

struct SpritePair {
    int image;
    int mask;
    int size;
    Shape shape;
};

std::vector<SpritePair> Sprites() {
    constexpr double kEast = 0, kWest = 180;
    constexpr bool kBowWest = true;
    constexpr double kLevel = 0, kUp = -20, kDown = 20, kSteepUp = -35, kSteepDown = 35;
    auto plane = [](double angle, int cell) { return Turned(angle, cell, PlaneEast, 15); };
    return {
        {72, 73, 21, House},
        {60, 61, 22, BoatHeading(!kBowWest, kLevel)},
        {510, 511, 22, BoatHeading(!kBowWest, kSteepDown)},  // south
        {55, 56, 22, BoatHeading(kBowWest, kLevel)},
        {508, 509, 22, BoatHeading(!kBowWest, kSteepUp)},  // north
        {500, 501, 22, BoatHeading(!kBowWest, kDown)},     // south-east
        {502, 503, 22, BoatHeading(kBowWest, kDown)},      // south-west
        {504, 505, 22, BoatHeading(kBowWest, kUp)},        // north-west
        {506, 507, 22, BoatHeading(!kBowWest, kUp)},       // north-east
        {23, 24, 15, plane(kEast, 15)},
        {66, 69, 15, plane(kWest, 15)},
        {65, 70, 15, PixelPlane(kPlaneNorthEast, 15, true)},  // south-east
        {129, 159, 15, PixelPlane(kPlaneNorthEast, 15, false)},
        {74, 75, 10, PixelPlane(kPlaneNorthWestSmall, 10, false)},
    };
}

}  // namespace

bool WriteWorldPictures(const QDir& root, std::vector<QString>& written) {
    if (!root.mkpath(QStringLiteral("world"))) {
        std::fprintf(stderr, "cannot create the world picture folder\n");
        return false;
    }
    auto path = [&](int id) { return root.filePath(QStringLiteral("world/%1.png").arg(id)); };
    const QString outline = root.filePath(QStringLiteral("../tools/maps/land.svg"));
    const std::optional<QPainterPath> land = ReadLandOutline(outline);
    if (!land) {
        std::fprintf(stderr, "cannot read the land outline %s\n", qPrintable(outline));
        return false;
    }
    bool ok = SaveImage(MapPicture(*land, kNightSea, kNightLand), path(67), written);
    ok &= SaveImage(MapPicture(*land, kDaySea, kDayLand), path(68), written);
    for (const SpritePair& sprite : Sprites()) {
        const QImage shape = DrawShape(sprite.size, sprite.size, sprite.shape);
        ok &= SaveImage(ImageOf(shape), path(sprite.image), written);
        ok &= SaveImage(MaskOf(shape), path(sprite.mask), written);
    }
    return ok;
}

}  // namespace vantory::bitmaps
