// Seeds for the picture fuzzer: small indexed bitmaps of 1, 4 and 8 bits
// written by Qt's BMP writer, one wider than 440 (the cut path), two packed
// ones (RLE8 and RLE4, with runs, absolute pieces, a delta and an early end),
// and the start of the bundled default picture.
// Usage: vantory-fuzz-picture-seeds <folder> <bundled 83.bmp>

#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <cstdio>

namespace {

QImage Indexed(int width, int height, int colours) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int c = 0; c < colours; ++c) table.append(qRgb(c * 255 / colours, 255 - c * 255 / colours, (c * 97) % 256));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, static_cast<uint>((x + 3 * y) % colours));
    return image;
}

bool Save(const QImage& image, const QString& path) { return image.save(path, "BMP"); }

// A 6 x 4 packed bitmap of `bits` (8: RLE8, 4: RLE4) around `codes`.
bool SavePacked(int bits, const QByteArray& codes, const QString& path) {
    const int colours = 1 << bits;
    QByteArray b(54 + 4 * colours, '\0');
    const auto put32 = [&b](int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<quint32>(b.size() + codes.size()));
    put32(10, static_cast<quint32>(b.size()));
    put32(14, 40);
    put32(18, 6);
    put32(22, 4);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(static_cast<quint16>(bits), b.data() + 28);
    put32(30, bits == 8 ? 1 : 2);
    put32(34, static_cast<quint32>(codes.size()));
    for (int c = 0; c < colours; ++c) b[54 + 4 * c + 1] = static_cast<char>(c * 255 / colours);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(b + codes) == b.size() + codes.size();
}

QByteArray Codes(std::initializer_list<int> bytes) {
    QByteArray b;
    for (const int v : bytes) b.append(static_cast<char>(v));
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <83.bmp>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/picture/");
    bool ok = Save(Indexed(16, 12, 256), dir + QStringLiteral("0"));
    ok = Save(Indexed(9, 7, 16).convertToFormat(QImage::Format_Indexed8), dir + QStringLiteral("1")) && ok;
    ok = Save(Indexed(33, 5, 2).convertToFormat(QImage::Format_Mono), dir + QStringLiteral("2")) && ok;
    ok = Save(Indexed(450, 3, 4), dir + QStringLiteral("3")) && ok;
    ok = SavePacked(8, Codes({6, 3, 0, 0, 0, 3, 1, 2, 3, 0, 2, 9, 0, 2, 0, 1, 1, 4, 0, 0, 6, 5, 0, 1}),
                    dir + QStringLiteral("5")) && ok;
    ok = SavePacked(4, Codes({6, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 0, 2, 0, 1, 6, 0xab, 0, 1}),
                    dir + QStringLiteral("6")) && ok;
    QFile bundled(QString::fromLocal8Bit(argv[2]));
    QFile start(dir + QStringLiteral("4"));
    if (bundled.open(QIODevice::ReadOnly) && start.open(QIODevice::WriteOnly))
        ok = start.write(bundled.read(4096)) > 0 && ok;
    return ok ? 0 : 1;
}
