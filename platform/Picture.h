#pragma once
// An off-screen picture of 32-bit RGB pixels (QImage::Format_RGB32 inside)
// with the drawing operations the windows use: fills, one-pixel lines, text
// by its top-left corner, and rectangle copies with copy, AND and OR.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QFont;

namespace vantory::platform {

enum class RasterOp { Copy, And, Or };
enum class LineStyle { Solid, Dotted };

// The user's theme colours for raised panels.
enum class SystemColour { ButtonFace, ButtonHighlight, ButtonShadow };
QColor SystemColourValue(SystemColour colour);

class Picture {
public:
    Picture() = default;                 // a null picture
    Picture(int width, int height);      // black, as a new screen-compatible bitmap
    explicit Picture(const QImage& image);  // converted to RGB32
    // Loads an image file or resource (":/..."); a null picture on failure.
    static Picture Load(const QString& path);

    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }
    QRect Rect() const { return image_.rect(); }

    // The pixel as 0xffRRGGBB; 0 outside the picture.
    QRgb Pixel(int x, int y) const;
    QRgb Pixel(QPoint p) const { return Pixel(p.x(), p.y()); }

    // Fills `area` (clipped to the picture).
    void Fill(const QRect& area, QColor colour);
    void Fill(const QRect& area, SystemColour colour);

    // One-pixel line from `from` towards `to`, the end point excluded. Dotted:
    // every other pixel from the start point, gaps left untouched.
    void Line(QPoint from, QPoint to, QColor colour, LineStyle style = LineStyle::Solid);
    void HorizontalLine(int x, int y, int length, QColor colour, LineStyle style = LineStyle::Solid);
    void VerticalLine(int x, int y, int length, QColor colour, LineStyle style = LineStyle::Solid);

    // Text whose cell's top-left corner is `topLeft`. An invalid background
    // colour draws transparently; a valid one fills the text's cell first.
    // Returns the cell (advance width x font height).
    QRect Text(QPoint topLeft, const QString& text, const QFont& font, QColor colour,
               QColor background = QColor());

    // Combines `source`'s `sourceArea` into this picture at `destination`,
    // clipped to both pictures. Copy replaces, And/Or combine bitwise.
    void CopyFrom(const Picture& source, const QRect& sourceArea, QPoint destination,
                  RasterOp op = RasterOp::Copy);
    // Whole source to `destination`.
    void CopyFrom(const Picture& source, QPoint destination, RasterOp op = RasterOp::Copy) {
        CopyFrom(source, source.Rect(), destination, op);
    }

    const QImage& Image() const { return image_; }

private:
    void Plot(int x, int y, QRgb pixel);
    QImage image_;
};

// The cell that Picture::Text would cover for `text` at (0, 0).
QSize TextCellSize(const QString& text, const QFont& font);

}  // namespace vantory::platform
