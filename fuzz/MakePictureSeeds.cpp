// Seeds for the picture fuzzer: small indexed bitmaps of 1, 4 and 8 bits
// written by Qt's BMP writer, one wider than 440 (the cut path), and the
// start of the bundled default picture.
// Usage: vantory-fuzz-picture-seeds <folder> <bundled 83.bmp>

#include <QFile>
#include <QImage>
#include <QString>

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
    QFile bundled(QString::fromLocal8Bit(argv[2]));
    QFile start(dir + QStringLiteral("4"));
    if (bundled.open(QIODevice::ReadOnly) && start.open(QIODevice::WriteOnly))
        ok = start.write(bundled.read(4096)) > 0 && ok;
    return ok ? 0 : 1;
}
