#pragma once
// Dialog units to pixels: x in quarters of the dialog font's average
// character width, y in eighths of its height, rounded to the nearest pixel
// as the window system did.

namespace vantory {

struct DialogBaseUnits {
    int averageCharWidth = 0;
    int charHeight = 0;
    bool operator==(const DialogBaseUnits&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// a * b / c rounded half away from zero; 0 for c == 0.
constexpr int MulDivRounded(int a, int b, int c) {
    if (c == 0) return 0;
    const long long product = static_cast<long long>(a) * b;
    const long long half = (c > 0 ? c : -c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

constexpr int DialogXToPixels(int x, const DialogBaseUnits& units) {
    return MulDivRounded(x, units.averageCharWidth, 4);
}
constexpr int DialogYToPixels(int y, const DialogBaseUnits& units) {
    return MulDivRounded(y, units.charHeight, 8);
}
constexpr PixelRect DialogRectToPixels(int x, int y, int width, int height, const DialogBaseUnits& units) {
    return {DialogXToPixels(x, units), DialogYToPixels(y, units), DialogXToPixels(width, units),
            DialogYToPixels(height, units)};
}

// "MS Sans Serif" 8 point, the face every dialog was laid out in, had base
// units 6 x 13. The layout keeps them whichever face draws the text: the
// substitute's own cell would squash every vertical position.
inline constexpr DialogBaseUnits kMsSansSerif8BaseUnits{6, 13};

// The pixel height of a font cell for a size in points on a 96 dpi screen
// (8 points: 13 pixels, as "MS Sans Serif" 8 had).
constexpr int CellHeightForPoints(int points) { return MulDivRounded(points, 8, 5); }

}  // namespace vantory
