#pragma once
// Small Windows bitmaps written byte by byte, so the tests choose what the
// reader gets: bit depth, row order, colour count, and files larger than any
// picture the reader keeps.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <functional>

namespace vantory::testing {

struct BitmapShape {
    int width = 8;
    int height = 8;
    int bits = 8;           // 1, 4, 8 or 24
    bool topDown = false;   // negative height in the header
    // Colour index (or, for 24 bits, 0xRRGGBB) of the pixel at x, y.
    std::function<std::uint32_t(int x, int y)> pixel = [](int x, int y) { return (x + 3 * y) & 0xff; };
};

// Colour i of the table the writer puts in: distinct, so a pixel's colour
// tells its index.
inline std::uint32_t TableColour(int i) { return 0xff000000u | (static_cast<std::uint32_t>(i) << 16) | ((255u - i) << 8) | ((i * 7) & 0xff); }

inline qint64 RowBytes(int width, int bits) { return ((static_cast<qint64>(width) * bits + 31) / 32) * 4; }
inline int Colours(int bits) { return bits <= 8 ? 1 << bits : 0; }
inline qint64 PixelsOffset(int bits) { return 54 + 4 * Colours(bits); }

// The headers and colour table of a bitmap (no pixels).
inline QByteArray BitmapHeader(const BitmapShape& s) {
    const qint64 pixels = RowBytes(s.width, s.bits) * s.height;
    QByteArray b(PixelsOffset(s.bits), '\0');
    const auto put32 = [&b](int at, std::uint32_t v) { qToLittleEndian<std::uint32_t>(v, b.data() + at); };
    const auto put16 = [&b](int at, std::uint16_t v) { qToLittleEndian<std::uint16_t>(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(PixelsOffset(s.bits) + pixels));
    put32(10, static_cast<std::uint32_t>(PixelsOffset(s.bits)));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(s.width));
    put32(22, static_cast<std::uint32_t>(s.topDown ? -s.height : s.height));
    put16(26, 1);
    put16(28, static_cast<std::uint16_t>(s.bits));
    for (int i = 0; i < Colours(s.bits); ++i) {
        const std::uint32_t c = TableColour(i);
        b[54 + 4 * i] = static_cast<char>(c & 0xff);
        b[55 + 4 * i] = static_cast<char>((c >> 8) & 0xff);
        b[56 + 4 * i] = static_cast<char>((c >> 16) & 0xff);
    }
    return b;
}

// File row index of picture row y.
inline int FileRow(const BitmapShape& s, int y) { return s.topDown ? y : s.height - 1 - y; }

inline QByteArray BitmapRow(const BitmapShape& s, int y) {
    QByteArray row(RowBytes(s.width, s.bits), '\0');
    for (int x = 0; x < s.width; ++x) {
        const std::uint32_t v = s.pixel(x, y);
        if (s.bits == 24) {
            row[3 * x] = static_cast<char>(v & 0xff);
            row[3 * x + 1] = static_cast<char>((v >> 8) & 0xff);
            row[3 * x + 2] = static_cast<char>((v >> 16) & 0xff);
        } else {
            const int perByte = 8 / s.bits;
            const int shift = 8 - s.bits * (x % perByte + 1);
            row[x / perByte] = static_cast<char>(row[x / perByte] | ((v & ((1u << s.bits) - 1)) << shift));
        }
    }
    return row;
}

inline QByteArray Bitmap(const BitmapShape& s) {
    QByteArray b = BitmapHeader(s);
    for (int fileRow = 0; fileRow < s.height; ++fileRow) b += BitmapRow(s, s.topDown ? fileRow : s.height - 1 - fileRow);
    return b;
}

// A run-length packed bitmap (8 bits: RLE8, 4 bits: RLE4) of the given size
// whose pixel data is `stream` as written, rows bottom up.
inline QByteArray PackedBitmap(int width, int height, int bits, const QByteArray& stream) {
    QByteArray b = BitmapHeader({width, height, bits});
    qToLittleEndian<std::uint32_t>(bits == 8 ? 1 : 2, b.data() + 30);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(stream.size()), b.data() + 34);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(b.size() + stream.size()), b.data() + 2);
    return b + stream;
}

// Packed codes, byte by byte.
inline QByteArray Codes(std::initializer_list<int> bytes) {
    QByteArray b;
    for (const int v : bytes) b.append(static_cast<char>(v));
    return b;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A bitmap of `s`'s size whose pixels are all zero but for the rows of the
// top `rows` picture rows, written where they lie; the file is sparse, so a
// huge one costs nothing on disk.
inline bool WriteSparseBitmap(const QString& path, const BitmapShape& s, int rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (file.write(BitmapHeader(s)) != PixelsOffset(s.bits)) return false;
    if (!file.resize(PixelsOffset(s.bits) + RowBytes(s.width, s.bits) * s.height)) return false;
    for (int y = 0; y < rows; ++y) {
        const QByteArray row = BitmapRow(s, y).left(RowBytes(std::min(s.width, 1024), s.bits));
        if (!file.seek(PixelsOffset(s.bits) + RowBytes(s.width, s.bits) * FileRow(s, y)) || file.write(row) != row.size())
            return false;
    }
    return true;
}

}  // namespace vantory::testing
