/*
 * Turns a BMP from a path, a byte array or an open device into an 8-bit indexed QImage and its
 * colour table. The path and byte versions only produce an open device and pass it to the device
 * version, which lets DecodeIndexedBitmap pull bytes through a DeviceSource and then copies the
 * result into Qt types. Failures leave through Refused, so a caller gets either a complete picture
 * or a null image with a reason.
 */
#include "puzzle/gui/PuzzlePictureReader.h"

#include "puzzle/core/IndexedBitmap.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace vantory {
namespace {

PuzzlePicture Refused(PictureRefusal refusal) { return {QImage(), {}, refusal}; }

// The device read at offsets from where the bitmap starts.
class DeviceSource final : public BitmapSource {
public:
    DeviceSource(QIODevice& device, qint64 start) : device_(device), start_(start) {}
    std::uint64_t Size() override {
        // A start beyond the end gives 0 here; cast straight to unsigned, the negative difference
        // would become a huge size.
        const qint64 size = device_.size() - start_;
        return size > 0 ? static_cast<std::uint64_t>(size) : 0;
    }
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* to, std::size_t size) override {
        // The limit is checked before the addition, because start_ + offset could overflow qint64:
        // with start_ at 100, the largest offset let through is the maximum less 100.
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max() - start_) ||
            !device_.seek(start_ + static_cast<qint64>(offset)))
            return 0;
        const qint64 got = device_.read(reinterpret_cast<char*>(to), static_cast<qint64>(size));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

private:
    QIODevice& device_;
    qint64 start_;
};

}  // namespace

PuzzlePicture ReadPuzzlePicture(QIODevice& device) {
    if (!device.isOpen() || device.isSequential()) return Refused(PictureRefusal::CannotOpen);
    DeviceSource source(device, device.pos());
    const IndexedBitmap bitmap = DecodeIndexedBitmap(source);
    switch (bitmap.refusal) {
    case BitmapRefusal::CannotOpen: return Refused(PictureRefusal::CannotOpen);
    case BitmapRefusal::NoColourTable: return Refused(PictureRefusal::Incorrect);
    case BitmapRefusal::None: break;
    }
    QImage image(bitmap.width, bitmap.height, QImage::Format_Indexed8);
    if (image.isNull()) return Refused(PictureRefusal::CannotOpen);
    // Copied row by row because QImage pads its scan lines to four bytes: a row 5 pixels wide
    // takes 5 bytes in bitmap.pixels but 8 in the image.
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width,
                    image.scanLine(y));
    QList<QRgb> colours(bitmap.colours.begin(), bitmap.colours.end());
    image.setColorTable(colours);
    return {std::move(image), std::move(colours), PictureRefusal::None};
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
    // Once open succeeds, file owns the descriptor and closes it on leaving the function, after
    // the picture has been read.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refused(PictureRefusal::CannotOpen);
    }
    return ReadPuzzlePicture(file);
}

}  // namespace vantory
