// Draws the button pictures (one per command identifier, named for it), the
// program icon 2 and the category icons 21..30 in the 16-colour style of a
// 1998 tool bar, and writes the Qt resource list that bundles them.
// Usage: vantory-make-bitmaps <resources folder>
#include "tools/bitmaps/WindowPictures.h"

#include <QColor>
#include <QDir>
#include <QSaveFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The VGA colours the pictures are drawn in.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kFace(192, 192, 192), kGrey(128, 128, 128);
const QColor kNavy(0, 0, 128), kBlue(0, 0, 255), kTeal(0, 128, 128), kCyan(0, 255, 255);
const QColor kGreen(0, 128, 0), kLime(0, 255, 0), kOlive(128, 128, 0), kYellow(255, 255, 0);
const QColor kMaroon(128, 0, 0), kRed(255, 0, 0), kPurple(128, 0, 128), kMagenta(255, 0, 255);

using Draw = std::function<void(QPainter&, int w, int h)>;

struct Picture {
    int id;
    int width;
    int height;
    Draw draw;
};

void Pen(QPainter& p, const QColor& c, int width = 1) {
    QPen pen(c);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
}

void Box(QPainter& p, QRect r, const QColor& fill, const QColor& edge = kBlack) {
    p.fillRect(r, fill);
    Pen(p, edge);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void Poly(QPainter& p, const QPolygon& poly, const QColor& fill, const QColor& edge = kBlack) {
    Pen(p, edge);
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.setBrush(Qt::NoBrush);
}

void Disc(QPainter& p, QRect r, const QColor& fill, const QColor& edge = kBlack) {
    Pen(p, edge);
    p.setBrush(fill);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
}

void Label(QPainter& p, QRect r, const QString& text, const QColor& c, int pixels, bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);  // one-bit letters stay apart
    p.setFont(f);
    Pen(p, c);
    p.drawText(r, Qt::AlignCenter, text);
}

// A small window with caption bar, the motif of the size commands.
void Window(QPainter& p, QRect r) {
    Box(p, r, kWhite);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 3), kNavy);
}

void Cross(QPainter& p, QRect r, const QColor& c = kRed) {
    Pen(p, c, 2);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Arrow(QPainter& p, int x, int y, int size, int dx, const QColor& fill) {
    // A solid triangle pointing left (dx < 0) or right (dx > 0) with its tip at x.
    Poly(p, QPolygon({QPoint(x, y), QPoint(x - dx * size, y - size), QPoint(x - dx * size, y + size)}), fill);
}

void ArrowUpDown(QPainter& p, int x, int y, int size, int dy, const QColor& fill) {
    Poly(p, QPolygon({QPoint(x, y), QPoint(x - size, y - dy * size), QPoint(x + size, y - dy * size)}), fill);
}

void Calendar(QPainter& p, QRect r) {
    Box(p, r, kWhite);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 4), kRed);
    Pen(p, kGrey);
    for (int x = r.left() + 4; x < r.right() - 1; x += 4) p.drawLine(x, r.top() + 6, x, r.bottom() - 2);
    for (int y = r.top() + 9; y < r.bottom() - 1; y += 4) p.drawLine(r.left() + 2, y, r.right() - 2, y);
}

void Globe(QPainter& p, QRect r) {
    Disc(p, r, kBlue, kNavy);
    p.setClipRegion(QRegion(r.adjusted(1, 1, -1, -1), QRegion::Ellipse));
    const int cx = r.center().x(), cy = r.center().y();
    Poly(p, QPolygon({QPoint(cx - 6, cy - 6), QPoint(cx - 1, cy - 7), QPoint(cx, cy - 2), QPoint(cx - 3, cy + 1),
                      QPoint(cx - 2, cy + 6), QPoint(cx - 6, cy + 2)}), kLime, kGreen);
    Poly(p, QPolygon({QPoint(cx + 2, cy - 3), QPoint(cx + 7, cy - 4), QPoint(cx + 6, cy + 3), QPoint(cx + 3, cy + 5)}),
         kLime, kGreen);
    p.setClipping(false);
    Pen(p, kCyan);
    p.drawLine(r.left() + 1, cy, r.right() - 1, cy);
}

void Note(QPainter& p, QRect r) {
    Poly(p, QPolygon({r.topLeft(), QPoint(r.right() - 4, r.top()), QPoint(r.right(), r.top() + 4), r.bottomRight(),
                      r.bottomLeft()}), kYellow);
    Pen(p, kBlue);
    for (int y = r.top() + 4; y < r.bottom() - 1; y += 3) p.drawLine(r.left() + 2, y, r.right() - 3, y);
}

void Person(QPainter& p, int cx, int top, const QColor& body) {
    Disc(p, QRect(cx - 3, top, 7, 7), QColor(255, 204, 153));
    Poly(p, QPolygon({QPoint(cx - 6, top + 16), QPoint(cx - 5, top + 9), QPoint(cx + 5, top + 9), QPoint(cx + 6, top + 16)}),
         body);
}

void Puzzle(QPainter& p, QRect r) {
    const int hw = r.width() / 2, hh = r.height() / 2;
    Box(p, QRect(r.left(), r.top(), hw, hh), kRed);
    Box(p, QRect(r.left() + hw - 1, r.top(), hw + 1, hh), kYellow);
    Box(p, QRect(r.left(), r.top() + hh - 1, hw, hh + 1), kBlue);
    Box(p, QRect(r.left() + hw - 1, r.top() + hh - 1, hw + 1, hh + 1), kLime);
    Disc(p, QRect(r.left() + hw - 3, r.top() + 2, 5, 5), kRed);
}

void ClockFace(QPainter& p, QRect r) {
    Disc(p, r, kWhite);
    const QPoint c = r.center();
    Pen(p, kBlack);
    for (int i = 0; i < 4; ++i) {
        const QPoint d = i == 0 ? QPoint(0, -1) : i == 1 ? QPoint(1, 0) : i == 2 ? QPoint(0, 1) : QPoint(-1, 0);
        p.drawPoint(c + d * (r.width() / 2 - 2));
    }
    Pen(p, kNavy, 2);
    p.drawLine(c, c + QPoint(0, -(r.height() / 2 - 3)));
    Pen(p, kRed);
    p.drawLine(c, c + QPoint(r.width() / 2 - 4, 2));
}

void Door(QPainter& p, QRect r) {
    Box(p, r, kMaroon);
    p.fillRect(QRect(r.left() + 2, r.top() + 2, r.width() - 4, r.height() - 2), kOlive);
    Pen(p, kYellow);
    p.drawPoint(r.right() - 4, r.center().y());
}

void Palette(QPainter& p, QRect r) {
    Box(p, r, kFace);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 2), kNavy);
    const QColor cells[] = {kRed, kBlue, kGreen, kYellow, kCyan, kMagenta};
    for (int i = 0; i < 6; ++i) {
        const QRect cell(r.left() + 2 + (i % 3) * ((r.width() - 3) / 3), r.top() + 4 + (i / 3) * ((r.height() - 5) / 2),
                         (r.width() - 3) / 3 - 1, (r.height() - 5) / 2 - 1);
        Box(p, cell, cells[i], kGrey);
    }
}

void Star(QPainter& p, QPoint c, int radius, const QColor& fill) {
    QPolygon star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? radius * 0.45 : radius;
        star << QPoint(c.x() + int(rr * std::cos(a)), c.y() + int(rr * std::sin(a)));
    }
    Poly(p, star, fill, kOlive);
}

void Tick(QPainter& p, int x, int y, const QColor& c) {
    Pen(p, c, 2);
    p.drawLine(x, y, x + 2, y + 2);
    p.drawLine(x + 2, y + 2, x + 6, y - 3);
}

void Flag(QPainter& p, int w, int h, const QColor& c) {
    Pen(p, kBlack);
    p.drawLine(5, 2, 5, h - 3);
    Poly(p, QPolygon({QPoint(6, 3), QPoint(w - 4, 6), QPoint(6, 10)}), c);
}

void Boat(QPainter& p, int w, int h) {
    Poly(p, QPolygon({QPoint(2, h - 8), QPoint(w - 3, h - 8), QPoint(w - 6, h - 4), QPoint(5, h - 4)}), kMaroon);
    Poly(p, QPolygon({QPoint(w / 2, 2), QPoint(w / 2, h - 10), QPoint(4, h - 10)}), kWhite);
    Pen(p, kBlue);
    p.drawLine(0, h - 2, w - 1, h - 2);
}

void Plane(QPainter& p, int w, int h) {
    const int cy = h / 2;
    Poly(p, QPolygon({QPoint(2, cy - 1), QPoint(w - 4, cy - 1), QPoint(w - 2, cy), QPoint(w - 4, cy + 1), QPoint(2, cy + 1)}),
         kWhite);
    Poly(p, QPolygon({QPoint(w / 2 + 1, cy), QPoint(w / 2 - 3, 2), QPoint(w / 2 - 5, 2), QPoint(w / 2 - 3, cy)}), kGrey);
    Poly(p, QPolygon({QPoint(w / 2 + 1, cy), QPoint(w / 2 - 3, h - 3), QPoint(w / 2 - 5, h - 3), QPoint(w / 2 - 3, cy)}),
         kGrey);
    Poly(p, QPolygon({QPoint(3, cy), QPoint(2, cy - 4), QPoint(4, cy - 4), QPoint(6, cy)}), kRed);
}

void Grid(QPainter& p, int w, int h) {
    Box(p, QRect(2, 3, w - 4, h - 6), kBlue, kNavy);
    Pen(p, kYellow);
    for (int x = 5; x < w - 3; x += 4) p.drawLine(x, 4, x, h - 5);
}

void Cities(QPainter& p, int w, int h) {
    Box(p, QRect(2, 3, w - 4, h - 6), kGreen, kNavy);
    const QPoint dots[] = {{5, 6}, {12, 7}, {8, 11}, {14, 13}, {4, 14}};
    for (const QPoint& d : dots) Box(p, QRect(d.x() * w / 20, d.y() * h / 20, 3, 3), kRed, kBlack);
}

void Page(QPainter& p, QRect r, const QColor& fill = kWhite) {
    Poly(p, QPolygon({r.topLeft(), QPoint(r.right() - 3, r.top()), QPoint(r.right(), r.top() + 3), r.bottomRight(),
                      r.bottomLeft()}), fill);
    Pen(p, kGrey);
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 2) p.drawLine(r.left() + 2, y, r.right() - 2, y);
}

void Columns(QPainter& p, int w, int h) {
    Box(p, QRect(1, 3, w - 2, h - 6), kWhite);
    p.fillRect(QRect(2, 4, w - 4, 3), kFace);
    Pen(p, kBlack);
    p.drawLine(7, 3, 7, h - 4);
    p.drawLine(13, 3, 13, h - 4);
}

void PuzzleLabel(QPainter& p, int w, int h, const QString& text, const QColor& c) {
    Label(p, QRect(0, 0, w, h), text, c, text.size() > 6 ? 9 : 10);
}

std::vector<Picture> Pictures() {
    const auto label = [](const char* text, QColor c) {
        return [text, c](QPainter& p, int w, int h) { PuzzleLabel(p, w, h, QString::fromLatin1(text), c); };
    };
    return {
        // Main tool bars, 24 high.
        {147, 24, 24, [](QPainter& p, int, int) { Door(p, QRect(4, 2, 13, 20)); Arrow(p, 22, 12, 4, 1, kRed); }},
        {50, 24, 24, [](QPainter& p, int, int) { Calendar(p, QRect(2, 3, 20, 18)); }},
        {53, 24, 24, [](QPainter& p, int, int) { Globe(p, QRect(2, 2, 19, 19)); }},
        {54, 24, 24, [](QPainter& p, int, int) { Note(p, QRect(4, 3, 16, 18)); }},
        {10, 24, 24, [](QPainter& p, int, int) { Person(p, 8, 3, kBlue); Person(p, 16, 5, kRed); }},
        {111, 24, 24, [](QPainter& p, int, int) { Puzzle(p, QRect(3, 3, 18, 18)); }},
        {256, 24, 24, [](QPainter& p, int, int) { ClockFace(p, QRect(3, 3, 17, 17)); }},
        {88, 49, 24, [](QPainter& p, int w, int h) {
             Disc(p, QRect(3, 5, 14, 14), kBlue, kNavy);
             Label(p, QRect(3, 5, 14, 14), QStringLiteral("i"), kWhite, 11);
             Label(p, QRect(17, 0, w - 17, h), QStringLiteral("About"), kNavy, 10);
         }},
        {208, 28, 24, [](QPainter& p, int w, int h) {
             Disc(p, QRect(5, 3, 18, 18), kYellow, kOlive);
             Label(p, QRect(0, 0, w, h), QStringLiteral("?"), kNavy, 15);
         }},
        {27, 24, 24, [](QPainter& p, int, int) { Palette(p, QRect(3, 4, 18, 13)); Label(p, QRect(0, 16, 24, 8), QStringLiteral("ONLY"), kNavy, 7); }},
        {6, 24, 24, [](QPainter& p, int, int) { Palette(p, QRect(2, 3, 18, 13)); Arrow(p, 22, 19, 4, 1, kLime); }},
        {8, 24, 24, [](QPainter& p, int, int) { Palette(p, QRect(2, 3, 18, 13)); Cross(p, QRect(15, 15, 6, 6)); }},
        {85, 24, 24, [](QPainter& p, int, int) { Star(p, QPoint(12, 12), 10, kYellow); }},
        {7, 24, 24, [](QPainter& p, int, int) { Window(p, QRect(3, 3, 18, 14)); p.fillRect(QRect(6, 19, 12, 3), kBlack); }},
        {80, 24, 24, [](QPainter& p, int, int) { Window(p, QRect(2, 3, 20, 18)); }},
        {81, 24, 24, [](QPainter& p, int, int) { Window(p, QRect(2, 3, 20, 8)); ArrowUpDown(p, 12, 13, 5, -1, kLime); }},
        {9, 24, 24, [](QPainter& p, int, int) {
             for (int i = 0; i < 3; ++i) {
                 Box(p, QRect(3, 3 + i * 7, 6, 6), kWhite);
                 p.fillRect(QRect(11, 5 + i * 7, 10, 2), kNavy);
             }
             Tick(p, 3, 5, kGreen);
             Tick(p, 3, 19, kGreen);
         }},
        {58, 24, 24, [](QPainter& p, int, int) { Window(p, QRect(2, 2, 13, 10)); Window(p, QRect(6, 7, 13, 10)); Window(p, QRect(10, 12, 12, 10)); }},
        {108, 24, 24, [](QPainter& p, int, int) {
             Pen(p, kGreen, 3);
             p.drawArc(QRect(4, 4, 16, 16), 30 * 16, 300 * 16);
             ArrowUpDown(p, 19, 9, 4, -1, kLime);
         }},
        {109, 24, 24, [](QPainter& p, int, int) { Poly(p, QPolygon({{8, 3}, {16, 3}, {21, 8}, {21, 16}, {16, 21}, {8, 21}, {3, 16}, {3, 8}}), kRed, kMaroon);
             Label(p, QRect(0, 0, 24, 24), QStringLiteral("STOP"), kWhite, 6); }},

        // Shared by the working windows' bars, 20 high.
        {148, 20, 20, [](QPainter& p, int, int) { Door(p, QRect(3, 2, 10, 16)); Arrow(p, 18, 10, 3, 1, kRed); }},
        {3, 20, 20, [](QPainter& p, int, int) { Disc(p, QRect(2, 2, 15, 15), kBlue, kNavy); Label(p, QRect(2, 2, 15, 15), QStringLiteral("i"), kWhite, 11); }},
        // Contacts.
        {13, 20, 20, [](QPainter& p, int, int) { Columns(p, 20, 20); Cross(p, QRect(5, 6, 9, 9)); }},
        {18, 20, 20, [](QPainter& p, int, int) { p.fillRect(QRect(8, 3, 4, 14), kGreen); p.fillRect(QRect(3, 8, 14, 4), kGreen); }},
        {20, 20, 20, [](QPainter& p, int, int) { Page(p, QRect(2, 2, 12, 15)); Disc(p, QRect(8, 7, 7, 7), kCyan); Pen(p, kBlack, 2); p.drawLine(14, 14, 17, 17); }},
        {21, 20, 20, [](QPainter& p, int, int) { Columns(p, 20, 20); ArrowUpDown(p, 10, 16, 3, 1, kBlue); }},
        {22, 20, 20, [](QPainter& p, int, int) { Columns(p, 20, 20); Pen(p, kRed, 2); p.drawArc(QRect(6, 8, 8, 8), 0, 270 * 16); }},
        {33, 20, 20, [](QPainter& p, int, int) { Page(p, QRect(2, 2, 11, 15)); Arrow(p, 18, 11, 4, 1, kLime); }},
        // Calendar.
        {1, 20, 20, [](QPainter& p, int, int) { Disc(p, QRect(2, 2, 15, 15), kWhite, kRed); Disc(p, QRect(6, 6, 7, 7), kRed, kRed); }},
        {30, 20, 20, [](QPainter& p, int, int) { Arrow(p, 2, 10, 5, -1, kBlue); Arrow(p, 9, 10, 5, -1, kBlue); }},
        {31, 20, 20, [](QPainter& p, int, int) { Arrow(p, 17, 10, 5, 1, kBlue); Arrow(p, 10, 10, 5, 1, kBlue); }},
        // Notes for a Date.
        {90, 20, 20, [](QPainter& p, int, int) {
             Pen(p, kGrey, 2);
             p.drawLine(6, 2, 12, 12);
             p.drawLine(13, 2, 7, 12);
             Disc(p, QRect(2, 11, 6, 6), kFace);
             Disc(p, QRect(11, 11, 6, 6), kFace);
         }},
        {91, 20, 20, [](QPainter& p, int, int) { Page(p, QRect(2, 2, 10, 12)); Page(p, QRect(7, 6, 10, 12)); }},
        {92, 20, 20, [](QPainter& p, int, int) { Box(p, QRect(3, 3, 12, 15), kOlive); p.fillRect(QRect(6, 2, 6, 3), kGrey); Page(p, QRect(8, 7, 9, 11)); }},
        {94, 20, 20, [](QPainter& p, int, int) { Box(p, QRect(2, 2, 16, 16), kNavy); p.fillRect(QRect(5, 3, 10, 6), kWhite); p.fillRect(QRect(6, 12, 8, 6), kGrey); }},
        {95, 20, 20, [](QPainter& p, int w, int h) { Flag(p, w, h, kRed); }},
        {96, 20, 20, [](QPainter& p, int w, int h) { Flag(p, w, h, kBlue); }},
        {97, 20, 20, [](QPainter& p, int w, int h) { Flag(p, w, h, kLime); }},
        {98, 20, 20, [](QPainter& p, int w, int h) { Flag(p, w, h, kPurple); }},
        {99, 20, 20, [](QPainter& p, int, int) { Arrow(p, 17, 10, 5, 1, kNavy); Arrow(p, 10, 10, 5, 1, kNavy); }},
        {101, 20, 20, [](QPainter& p, int, int) { Arrow(p, 14, 10, 6, 1, kNavy); }},
        {102, 20, 20, [](QPainter& p, int, int) { Arrow(p, 2, 10, 5, -1, kNavy); Arrow(p, 9, 10, 5, -1, kNavy); }},
        {103, 20, 20, [](QPainter& p, int, int) { Arrow(p, 5, 10, 6, -1, kNavy); }},
        {104, 20, 20, [](QPainter& p, int, int) {
             Box(p, QRect(5, 6, 10, 12), kGrey);
             p.fillRect(QRect(3, 4, 14, 2), kBlack);
             p.fillRect(QRect(8, 2, 4, 2), kBlack);
             Pen(p, kBlack);
             p.drawLine(8, 8, 8, 15);
             p.drawLine(11, 8, 11, 15);
         }},
        // The Contacts hint strip's 7 x 7 round bullet, set pixel by pixel:
        // a drawn circle this small comes out square.
        {40, 7, 7, [](QPainter& p, int, int) {
             const char* rows[] = {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."};
             for (int y = 0; y < 7; ++y)
                 for (int x = 0; x < 7; ++x)
                     if (rows[y][x] == '#') p.fillRect(QRect(x, y, 1, 1), kBlack);
         }},
        // World Time View.
        {4, 20, 20, [](QPainter& p, int w, int h) { Grid(p, w, h); Cross(p, QRect(4, 5, 11, 9)); }},
        {5, 20, 20, [](QPainter& p, int w, int h) { Grid(p, w, h); }},
        {25, 20, 20, [](QPainter& p, int w, int h) { Boat(p, w, h); }},
        {26, 20, 20, [](QPainter& p, int w, int h) { Boat(p, w, h); Cross(p, QRect(12, 2, 6, 6)); }},
        {128, 20, 20, [](QPainter& p, int w, int h) { Cities(p, w, h); Cross(p, QRect(4, 5, 11, 9), kYellow); }},
        {161, 20, 20, [](QPainter& p, int w, int h) { Cities(p, w, h); }},
        {251, 20, 20, [](QPainter& p, int w, int h) { Plane(p, w, h); }},
        {254, 20, 20, [](QPainter& p, int, int) {
             Poly(p, QPolygon({{2, 9}, {10, 2}, {18, 9}}), kRed, kMaroon);
             Box(p, QRect(4, 9, 12, 9), kWhite);
             Box(p, QRect(8, 12, 4, 6), kMaroon);
         }},
        {255, 20, 20, [](QPainter& p, int w, int h) { Plane(p, w, h); Cross(p, QRect(12, 12, 6, 6)); }},

        // The puzzle's vertical bar, 55 x 17: word buttons.
        {156, 55, 17, label("Close", kMaroon)},
        {121, 55, 17, label("Picture", kNavy)},
        {122, 55, 17, label("Easy", kGreen)},
        {196, 55, 17, label("Medium", kTeal)},
        {189, 55, 17, label("Hard", kBlue)},
        {146, 55, 17, label("V.Hard", kRed)},
        {194, 55, 17, label("Sound", kNavy)},
        // An off button wears its on button's colour: grey words read as disabled.
        {195, 55, 17, label("Quiet", kNavy)},
        {197, 55, 17, label("Ticks", kGreen)},
        {198, 55, 17, label("No Ticks", kGreen)},
        {123, 55, 17, label("Random", kPurple)},
        {2, 55, 17, label("Stop", kRed)},
        {199, 55, 17, label("Solve", kNavy)},
        {200, 55, 17, label("No Solve", kNavy)},
        {157, 55, 17, label("Save", kNavy)},
        {158, 55, 17, label("Restore", kNavy)},
        {162, 55, 17, label("Link", kTeal)},
        {193, 55, 17, label("Default", kTeal)},
        {124, 55, 17, label("Info", kBlue)},
    };
}

// Category symbols of the contacts list: a square of one colour with a digit.
struct CategoryIcon {
    int id;
    char digit;
    QColor ink;
    QColor ground;
    bool checked;  // red and yellow check instead of a plain ground
};

const CategoryIcon kCategoryIcons[] = {
    {21, '1', kBlack, kCyan, false},  {22, '2', kBlack, kMagenta, false}, {23, '3', kWhite, kTeal, false},
    {24, '4', kBlack, kLime, false},  {25, '5', kWhite, kBlue, false},    {26, '6', kBlack, kYellow, false},
    {27, '7', kBlack, kRed, true},    {28, '8', kWhite, kOlive, false},   {29, '9', kWhite, kRed, false},
    {30, '0', kWhite, kMaroon, false},
};

QImage CategoryImage(const CategoryIcon& icon) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(icon.ground);
    QPainter p(&image);
    if (icon.checked)
        for (int y = 0; y < 16; y += 4)
            for (int x = (y / 4 % 2) * 4; x < 16; x += 8) p.fillRect(QRect(x, y, 4, 4), kYellow);
    Label(p, QRect(0, 0, 16, 16), QString(QChar::fromLatin1(icon.digit)), icon.ink, 13);
    return image;
}

// Icon 2: the program's emblem, a desk blotter with a "V".
QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int m = size / 16;
    Box(p, QRect(m, m, size - 2 * m, size - 2 * m), kNavy);
    p.fillRect(QRect(2 * m, 2 * m, size - 4 * m, size / 5), kTeal);
    Label(p, QRect(0, size / 6, size, size - size / 6), QStringLiteral("V"), kYellow, size * 3 / 4);
    return image;
}

bool Save(const QImage& image, const QString& path, std::vector<QString>& written) {
    return vantory::bitmaps::SaveImage(image, path, written);
}

// The program icon at the desktop theme's sizes, for the install; the program
// itself does not bundle these, so they stay out of the resource list.
bool SaveDesktopIcons(const QDir& root) {
    if (!root.mkpath(QStringLiteral("desktop/icons"))) {
        std::fprintf(stderr, "cannot create desktop/icons\n");
        return false;
    }
    std::vector<QString> installed;
    bool ok = true;
    for (int size : {16, 32, 48, 64, 128})
        ok &= Save(ProgramIcon(size), root.filePath(QStringLiteral("desktop/icons/vantory-desktop-%1.png").arg(size)),
                   installed);
    return ok;
}

}  // namespace

bool vantory::bitmaps::SaveImage(const QImage& image, const QString& path, std::vector<QString>& written) {
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    written.push_back(path);
    return true;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    if (!root.mkpath(QStringLiteral("bitmaps")) || !root.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }
    std::vector<QString> written;
    bool ok = true;
    for (const Picture& pic : Pictures()) {
        // Transparent ground: the button shows its own face colour through it.
        QImage image(pic.width, pic.height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, false);
            pic.draw(p, pic.width, pic.height);
        }
        ok &= Save(image, root.filePath(QStringLiteral("bitmaps/%1.png").arg(pic.id)), written);
    }
    for (const CategoryIcon& icon : kCategoryIcons)
        ok &= Save(CategoryImage(icon), root.filePath(QStringLiteral("icons/%1.png").arg(icon.id)), written);
    ok &= Save(ProgramIcon(32), root.filePath(QStringLiteral("icons/2.png")), written);
    ok &= Save(ProgramIcon(16), root.filePath(QStringLiteral("icons/2-16.png")), written);
    ok &= SaveDesktopIcons(root);
    ok &= vantory::bitmaps::WriteCalendarPictures(root, written);
    ok &= vantory::bitmaps::WriteWorldPictures(root, written);
    ok &= vantory::bitmaps::WritePuzzlePictures(root, written);

    // Replaced whole or not at all, so a failed run leaves the old list.
    QSaveFile qrc(root.filePath(QStringLiteral("bitmaps.qrc")));
    if (!qrc.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write bitmaps.qrc\n");
        return 1;
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<!-- Written by tools/bitmaps/MakeBitmaps.cpp; do not edit. -->\n"
           "<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& path : written) out << "  <file>" << root.relativeFilePath(path) << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.flush();
    if (!qrc.commit()) {
        std::fprintf(stderr, "cannot write bitmaps.qrc\n");
        return 1;
    }
    return ok ? 0 : 1;
}
