#pragma once
// The one reader of puzzle pictures, the bundled default picture 83 and a
// picture the user links alike: a Windows bitmap (BMP only, never guessed
// from the content) of 1, 4 or 8 bits with a colour table, plain or packed,
// decoded by puzzle/core/IndexedBitmap.h. A picture larger than 440 x 440 is
// cut to its top-left 440 x 440 as it is decoded, so a huge file costs no
// more memory than a 440 x 440 one; missing or inconsistent pixel data is
// refused as a file that cannot be opened.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

class QIODevice;

namespace vantory {

enum class PictureRefusal {
    None,
    CannotOpen,  // missing, not a regular file, unreadable, no BMP, or damaged pixel data
    Incorrect,   // a BMP without a colour table (more than 256 colours)
};

struct PuzzlePicture {
    QImage image;             // at most 440 x 440, 8-bit indexed; null when refused
    QList<QRgb> colourTable;  // the bitmap's colours, at most 256
    PictureRefusal refusal = PictureRefusal::None;
};

// Bytes of a BMP file (what a fuzzer feeds).
PuzzlePicture ReadPuzzlePicture(const QByteArray& bytes);
// A seekable, open device (the bundled resource).
PuzzlePicture ReadPuzzlePicture(QIODevice& device);
// A file by path: only a regular file is opened, so a FIFO or a device
// named in the puzzle file never blocks the window.
PuzzlePicture ReadPuzzlePictureFile(const QString& path);

}  // namespace vantory
