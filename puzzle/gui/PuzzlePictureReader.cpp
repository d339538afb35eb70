#include "puzzle/gui/PuzzlePictureReader.h"

#include "puzzle/core/PuzzleBoard.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vantory {
namespace {

// Enough for a run-length packed picture of a few thousand pixels a side;
// anything larger is refused rather than decoded.
constexpr int kAllocationLimitMb = 64;
constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

PuzzlePicture Refused(PictureRefusal refusal) { return {QImage(), {}, refusal}; }

bool IsIndexed(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::int32_t I32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<std::int32_t>(b.constData() + at); }
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

template <class T>
void Put(QByteArray& b, qsizetype at, T value) {
    qToLittleEndian<T>(value, b.data() + at);
}

struct Cut {
    bool failed = false;      // the rows the cut needs are not in the file
    bool noColours = false;   // the header says 16, 24 or 32 bits
    QByteArray bytes;         // empty: this bitmap is not cut here
};

// An uncompressed bitmap larger than 440 x 440 becomes a small bitmap of
// only its top-left part: the header, the colours and the rows needed, read
// straight from where they lie. Packed (run-length) bitmaps are left to the
// reader, whose allocation limit bounds them.
Cut CutUncompressed(QIODevice& device, qint64 start) {
    if (!device.seek(start)) return {true, false, {}};
    const QByteArray head = device.read(kFileHeaderSize + kInfoHeaderSize);
    if (head.size() < kFileHeaderSize + kInfoHeaderSize || !head.startsWith("BM")) return {};
    const std::uint32_t pixelsAt = U32(head, 10);
    const std::uint32_t infoSize = U32(head, 14);
    const std::int32_t width = I32(head, 18);
    const std::int32_t height = I32(head, 22);
    const std::uint16_t bits = U16(head, 28);
    const std::uint32_t compression = U32(head, 30);
    const std::uint32_t used = U32(head, 46);
    if (infoSize < kInfoHeaderSize) return {};
    if (bits == 16 || bits == 24 || bits == 32) return {false, true, {}};
    if (compression != kUncompressed || (bits != 1 && bits != 4 && bits != 8) || width <= 0 || height == 0 ||
        height == INT32_MIN)
        return {};
    const qint64 rows = height > 0 ? height : -static_cast<qint64>(height);
    if (width <= kMaxPictureSide && rows <= kMaxPictureSide) return {};
    const std::uint32_t colours = used == 0 ? (1u << bits) : used;
    if (colours > (1u << bits)) return {};

    const qint64 rowBytes = ((static_cast<qint64>(width) * bits + 31) / 32) * 4;
    const int cutWidth = std::min<qint64>(width, kMaxPictureSide);
    const int cutHeight = static_cast<int>(std::min<qint64>(rows, kMaxPictureSide));
    const qint64 cutRowBytes = ((static_cast<qint64>(cutWidth) * bits + 31) / 32) * 4;
    const qint64 keptBytes = (static_cast<qint64>(cutWidth) * bits + 7) / 8;

    if (!device.seek(start + kFileHeaderSize + infoSize)) return {true, false, {}};
    const QByteArray table = device.read(static_cast<qint64>(colours) * 4);
    if (table.size() != static_cast<qsizetype>(colours) * 4) return {true, false, {}};

    const qsizetype tableAt = kFileHeaderSize + kInfoHeaderSize;
    const qsizetype rowsAt = tableAt + table.size();
    QByteArray out(rowsAt + cutRowBytes * cutHeight, '\0');
    out[0] = 'B';
    out[1] = 'M';
    Put<std::uint32_t>(out, 2, static_cast<std::uint32_t>(out.size()));
    Put<std::uint32_t>(out, 10, static_cast<std::uint32_t>(rowsAt));
    Put<std::uint32_t>(out, 14, kInfoHeaderSize);
    Put<std::int32_t>(out, 18, cutWidth);
    Put<std::int32_t>(out, 22, cutHeight);  // bottom-up
    Put<std::uint16_t>(out, 26, 1);
    Put<std::uint16_t>(out, 28, bits);
    Put<std::uint32_t>(out, 46, colours);
    std::copy(table.begin(), table.end(), out.begin() + tableAt);

    // Row r of the picture (top first) lies at file row rows-1-r when the
    // bitmap is stored bottom-up, as most are.
    for (int r = 0; r < cutHeight; ++r) {
        const qint64 fileRow = height > 0 ? rows - 1 - r : r;
        if (!device.seek(start + pixelsAt + fileRow * rowBytes)) return {true, false, {}};
        char* to = out.data() + rowsAt + static_cast<qsizetype>(cutHeight - 1 - r) * cutRowBytes;
        if (device.read(to, keptBytes) != keptBytes) return {true, false, {}};
    }
    return {false, false, out};
}

// Rows stored top first read as a negative height.
QSize StoredSize(QImageReader& reader) {
    const QSize size = reader.size();
    return {size.width(), size.height() < 0 ? -size.height() : size.height()};
}

PuzzlePicture Decode(QImageReader& reader) {
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize size = StoredSize(reader);
    if (!size.isValid()) return Refused(PictureRefusal::CannotOpen);
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        reader.setClipRect(QRect(0, 0, kMaxPictureSide, kMaxPictureSide).intersected(QRect(QPoint(0, 0), size)));
    QImage image = reader.read();
    if (image.isNull()) return Refused(PictureRefusal::CannotOpen);
    if (!IsIndexed(image.format()) || image.colorCount() == 0 || image.colorCount() > 256)
        return Refused(PictureRefusal::Incorrect);
    QList<QRgb> colours = image.colorTable();
    return {std::move(image), std::move(colours), PictureRefusal::None};
}

// Read as BMP whatever the content looks like.
void OnlyBmp(QImageReader& reader) {
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
}

}  // namespace

PuzzlePicture ReadPuzzlePicture(QIODevice& device) {
    if (!device.isOpen() || device.isSequential()) return Refused(PictureRefusal::CannotOpen);
    const qint64 start = device.pos();
    const Cut cut = CutUncompressed(device, start);
    if (cut.failed) return Refused(PictureRefusal::CannotOpen);
    if (cut.noColours) return Refused(PictureRefusal::Incorrect);
    if (!cut.bytes.isEmpty()) {
        QBuffer buffer;
        buffer.setData(cut.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        OnlyBmp(reader);
        return Decode(reader);
    }

    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    if (!device.seek(start)) return Refused(PictureRefusal::CannotOpen);
    {
        QImageReader probe(&device, "bmp");
        OnlyBmp(probe);
        size = StoredSize(probe);
        format = probe.imageFormat();
    }
    if (!size.isValid()) return Refused(PictureRefusal::CannotOpen);
    // Known from the header: a picture without colours is refused undecoded.
    if (format != QImage::Format_Invalid && !IsIndexed(format)) return Refused(PictureRefusal::Incorrect);
    if (!device.seek(start)) return Refused(PictureRefusal::CannotOpen);
    QImageReader reader(&device, "bmp");
    OnlyBmp(reader);
    return Decode(reader);
}

PuzzlePicture ReadPuzzlePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return Refused(PictureRefusal::CannotOpen);
    return ReadPuzzlePicture(buffer);
}

PuzzlePicture ReadPuzzlePictureFile(const QString& path) {
    if (path.isEmpty()) return Refused(PictureRefusal::CannotOpen);
    const QByteArray name = QFile::encodeName(path);
    // Opened without waiting, then kept only when it is a regular file: a FIFO
    // would block an ordinary open until something writes to it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Refused(PictureRefusal::CannotOpen);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Refused(PictureRefusal::CannotOpen);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refused(PictureRefusal::CannotOpen);
    }
    return ReadPuzzlePicture(file);
}

}  // namespace vantory
