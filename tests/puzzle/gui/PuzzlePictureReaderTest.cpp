/*
 * Runs the picture reader on bitmaps built in memory and on files in a temporary directory, then
 * checks the refusal, the size and the colours at picked points against the values the bitmap was
 * built from. Bytes or an open device go to ReadPuzzlePicture, and paths go to
 * ReadPuzzlePictureFile, which must also turn down things that are not ordinary files. A refused
 * result carries a null image, so the tests settle the refusal before they look at pixels. What is
 * larger than 440 x 440 must come back as its top-left part.
 */
#include "puzzle/gui/PuzzlePictureReader.h"

#include "resources/Resources.h"
#include "tests/puzzle/gui/TestBitmaps.h"
#include "tests/support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace vantory {
namespace {

using testing::BitmapShape;

// Resolves against the current directory, so a TempDir has to be alive before this is called.
QString InTemp(const char* name) { return QDir::current().absoluteFilePath(QString::fromLatin1(name)); }

// For an indexed image pixel() looks the index up in the colour table, so this gives a colour to
// compare and not an index.
QRgb Colour(const PuzzlePicture& p, int x, int y) { return p.image.pixel(x, y); }

TEST(PuzzlePictureReaderTest, DefaultPictureIsAn8BitBitmapWith256Colours) {
    EnsureBitmapResources();
    QFile file(QStringLiteral(":/bitmaps/83.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(qFromLittleEndian<std::uint16_t>(bytes.constData() + 28), 8);  // bits per pixel
    // readAll left the position at the end of the file; the reader gets the same device and needs
    // it back at the start.
    file.seek(0);
    const PuzzlePicture p = ReadPuzzlePicture(file);
    ASSERT_EQ(p.refusal, PictureRefusal::None);
    EXPECT_EQ(p.image.size(), QSize(440, 440));
    EXPECT_EQ(p.colourTable.size(), 256);
    // Colour varies across the whole picture: every 22 x 22 piece of the
    // hardest level differs from each of its neighbours.
    const QImage rgb = p.image.convertToFormat(QImage::Format_RGB32);
    // Both indices stop at 18: the neighbour at 19 starts at 19 * 22 = 418 and ends exactly at the
    // picture's edge, 440.
    for (int cx = 0; cx + 1 < 20; ++cx)
        for (int cy = 0; cy + 1 < 20; ++cy) {
            const QImage piece = rgb.copy(cx * 22, cy * 22, 22, 22);
            EXPECT_NE(piece, rgb.copy((cx + 1) * 22, cy * 22, 22, 22)) << cx << "," << cy;
            EXPECT_NE(piece, rgb.copy(cx * 22, (cy + 1) * 22, 22, 22)) << cx << "," << cy;
        }
}

TEST(PuzzlePictureReaderTest, ReadsIndexedBitmapsWithTheirColoursInEitherRowOrder) {
    // Rows in a bitmap file are padded to 4 bytes, and these widths try that: 12 pixels take 2
    // bytes at 1 bit (padded to 4), 6 at 4 bits (padded to 8) and 12 at 8 bits (no padding). 13
    // pixels at 4 bits also leave half a byte over.
    const BitmapShape cases[] = {
        {12, 9, 1, false}, {12, 9, 4, false}, {12, 9, 8, false}, {12, 9, 8, true}, {13, 7, 4, true},
    };
    for (const BitmapShape& s : cases) {
        const PuzzlePicture p = ReadPuzzlePicture(testing::Bitmap(s));
        ASSERT_EQ(p.refusal, PictureRefusal::None) << s.bits << (s.topDown ? " top-down" : "");
        ASSERT_EQ(p.image.size(), QSize(s.width, s.height));
        EXPECT_EQ(p.colourTable.size(), 1 << s.bits);
        // The shape's pixel function may give more than the depth can hold, so only the low bits
        // count: the mask is 1, 15 or 255 for 1, 4 or 8 bits.
        const int mask = (1 << s.bits) - 1;
        // Points in the top and the bottom row bring the row order under test, and the last column
        // brings in the end of a packed row.
        for (const QPoint at : {QPoint(0, 0), QPoint(s.width - 1, 0), QPoint(3, s.height - 1)})
            EXPECT_EQ(Colour(p, at.x(), at.y()),
                      testing::TableColour(static_cast<int>(s.pixel(at.x(), at.y())) & mask))
                << s.bits << " at " << at.x() << "," << at.y();
    }
}

TEST(PuzzlePictureReaderTest, RefusesWhatIsNotAnIndexedBitmapFile) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::WriteFile(InTemp("deep.bmp"), testing::Bitmap({8, 8, 24})));
    QImage png(8, 8, QImage::Format_Indexed8);
    png.setColorTable({qRgb(1, 2, 3)});
    png.fill(0);
    // The format is named outright, because save() would otherwise take it from the .bmp ending.
    // The reader has to go by the content.
    ASSERT_TRUE(png.save(InTemp("picture.bmp"), "PNG"));  // a PNG under a BMP name
    // The two headers of a bitmap take 14 + 40 = 54 bytes, so 30 bytes end inside the second one,
    // just after the bits per pixel.
    ASSERT_TRUE(testing::WriteFile(InTemp("short.bmp"), testing::Bitmap({8, 8, 8}).left(30)));
    ASSERT_EQ(::mkfifo(InTemp("pipe.bmp").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(InTemp("folder.bmp")));
    // Incorrect is kept for a bitmap that can be read but has the wrong kind of pixels; whatever
    // cannot be read as a bitmap at all is CannotOpen.
    const struct {
        const char* name;
        PictureRefusal refusal;
    } cases[] = {
        {"deep.bmp", PictureRefusal::Incorrect},   // 24 bits: no colour table
        {"picture.bmp", PictureRefusal::CannotOpen},
        {"short.bmp", PictureRefusal::CannotOpen},
        {"missing.bmp", PictureRefusal::CannotOpen},
        {"pipe.bmp", PictureRefusal::CannotOpen},  // would block an ordinary open
        {"folder.bmp", PictureRefusal::CannotOpen},
        {"/dev/zero", PictureRefusal::CannotOpen},
    };
    for (const auto& c : cases) {
        // /dev/zero is used as it stands: it opens like a file, but reading it would not come to
        // an end.
        const QString path = c.name[0] == '/' ? QString::fromLatin1(c.name) : InTemp(c.name);
        const PuzzlePicture p = ReadPuzzlePictureFile(path);
        EXPECT_EQ(p.refusal, c.refusal) << c.name;
        EXPECT_TRUE(p.image.isNull()) << c.name;
    }
}

// A packed picture's pixels: runs, absolute pieces, and what a delta, an
// early end of line or of bitmap skips, which is colour 0.
TEST(PuzzlePictureReaderTest, PackedPicturesAndThePixelsTheySkip) {
    using testing::Codes;
    struct Case {
        const char* name;
        int bits;
        QByteArray stream;
        std::vector<int> rows;  // expected indices, top row first, 4 x 3
    };
    // Streams hold the bottom row first. In the first, 4,7 fills the bottom row, 2,5,2,6 the
    // middle one, and 0,3 announces three literal pixels 9 8 7 with a padding byte to keep the
    // length even. In the second, one pixel of 3 leaves x at 1, the delta 2,1 moves to x 3 one row
    // up, and 4 lands there. In the third, 0x12 alternates 1 and 2, and the last half byte of 0xc0
    // is unused.
    const Case cases[] = {
        {"rle8 runs", 8, Codes({4, 7, 0, 0, 2, 5, 2, 6, 0, 0, 0, 3, 9, 8, 7, 0, 0, 1}),
         {9, 8, 7, 0, 5, 5, 6, 6, 7, 7, 7, 7}},
        {"rle8 delta and early ends", 8, Codes({1, 3, 0, 2, 2, 1, 1, 4, 0, 1}), {0, 0, 0, 0, 0, 0, 0, 4, 3, 0, 0, 0}},
        {"rle4 runs and absolute", 4, Codes({4, 0x12, 0, 0, 0, 3, 0xab, 0xc0, 0, 0, 3, 0x55, 0, 1}),
         {5, 5, 5, 0, 10, 11, 12, 0, 1, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzlePicture p = ReadPuzzlePicture(testing::PackedBitmap(4, 3, c.bits, c.stream));
        ASSERT_EQ(p.refusal, PictureRefusal::None);
        ASSERT_EQ(p.image.size(), QSize(4, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(Colour(p, x, y), testing::TableColour(c.rows[static_cast<std::size_t>(y * 4 + x)]))
                    << x << "," << y;
    }
}

// Pixel data that is missing or inconsistent is no picture: never a picture
// made of whatever memory held.
TEST(PuzzlePictureReaderTest, RefusesDamagedPixelData) {
    using testing::Codes;
    using testing::PackedBitmap;
    const QByteArray plain = testing::Bitmap({8, 8, 8});
    QByteArray offsetPastEnd = plain;
    // Bytes 10 to 13 of the file header say where the pixels start; here they point 10 bytes
    // beyond the last one.
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(plain.size() + 10), offsetPastEnd.data() + 10);
    const QByteArray packed = PackedBitmap(4, 2, 8, Codes({4, 1, 0, 0, 4, 2, 0, 1}));
    // The whole stream must be accepted first, or the refusal of its cut copy below would prove
    // nothing about the cut.
    ASSERT_EQ(ReadPuzzlePicture(packed).refusal, PictureRefusal::None);
    // Each stream breaks one rule of a picture 4 pixels wide: a run or a literal piece of 5 is one
    // too many, and a delta of two rows from the bottom leaves a picture of height 2. The plain
    // picture loses 9 bytes, more than one of its 8-byte rows.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"plain cut short", plain.left(plain.size() - 9)},
        {"offset past the end", offsetPastEnd},
        {"packed cut short", packed.left(packed.size() - 4)},
        {"packed stopping inside a row", PackedBitmap(4, 2, 8, Codes({4, 1, 0, 0, 2, 2}))},
        {"run past its row", PackedBitmap(4, 2, 8, Codes({5, 1, 0, 1}))},
        {"absolute piece past its row", PackedBitmap(4, 2, 8, Codes({0, 5, 1, 2, 3, 4, 5, 0, 0, 1}))},
        {"absolute piece cut short", PackedBitmap(4, 2, 8, Codes({0, 4, 1, 2}))},
        {"delta past the picture", PackedBitmap(4, 2, 8, Codes({0, 2, 0, 2, 0, 1}))},
        {"rows past the picture", PackedBitmap(4, 1, 8, Codes({4, 1, 0, 0, 4, 2, 0, 1}))},
        {"rle4 run past its row", PackedBitmap(4, 1, 4, Codes({5, 0x11, 0, 1}))},
    };
    for (const auto& c : cases) {
        const PuzzlePicture p = ReadPuzzlePicture(c.bytes);
        EXPECT_EQ(p.refusal, PictureRefusal::CannotOpen) << c.name;
        EXPECT_TRUE(p.image.isNull()) << c.name;
    }
}

// A packed picture far larger than 440 x 440 (72 million pixels) is cut as
// it is decoded, like a plain one.
TEST(PuzzlePictureReaderTest, CutsALargePackedPictureAsItIsDecoded) {
    constexpr int kWidth = 9000, kHeight = 8000;
    QByteArray stream;
    for (int fileRow = 0; fileRow < kHeight; ++fileRow) {
        // The file's first row is the bottom one, so the pattern is worked out from the row as
        // seen from the top.
        const int y = kHeight - 1 - fileRow;
        // A row is 36 runs of 250, and the second run crosses the cut at 440. Indices go from 1 to
        // 200 and leave out 0, the colour of skipped pixels, so a skipped pixel cannot pass for a
        // decoded one.
        for (int x = 0; x < kWidth; x += 250) stream += testing::Codes({250, (x / 250 + y) % 200 + 1});
        stream += testing::Codes({0, 0});
    }
    stream += testing::Codes({0, 1});
    const PuzzlePicture p = ReadPuzzlePicture(testing::PackedBitmap(kWidth, kHeight, 8, stream));
    ASSERT_EQ(p.refusal, PictureRefusal::None);
    ASSERT_EQ(p.image.size(), QSize(440, 440));
    // 249 and 250 lie on both sides of a run's end: (249, 0) has index 1 and (250, 0) index 2. At
    // (439, 17) it is 1 + 17 + 1 = 19.
    for (const QPoint at : {QPoint(0, 0), QPoint(249, 0), QPoint(250, 0), QPoint(439, 17), QPoint(100, 439)})
        EXPECT_EQ(Colour(p, at.x(), at.y()), testing::TableColour((at.x() / 250 + at.y()) % 200 + 1))
            << at.x() << "," << at.y();
}

// Larger pictures give their top-left 440 x 440, the same pixels a full
// read would give, whichever way their rows are stored.
TEST(PuzzlePictureReaderTest, CutsLargePicturesToTheirTopLeft440) {
    const BitmapShape cases[] = {{600, 500, 8, false}, {500, 450, 4, true}, {450, 600, 1, false}, {300, 700, 8, true}};
    for (const BitmapShape& s : cases) {
        const QByteArray bytes = testing::Bitmap(s);
        const PuzzlePicture p = ReadPuzzlePicture(bytes);
        ASSERT_EQ(p.refusal, PictureRefusal::None) << s.width << "x" << s.height;
        // Each side is cut by itself: 300 x 700 gives 300 x 440.
        const QSize cut(std::min(s.width, 440), std::min(s.height, 440));
        ASSERT_EQ(p.image.size(), cut);
        // Qt's own bitmap reader decodes the whole picture as the reference. Both sides become
        // RGB32, so colours are compared whatever the index format.
        const QImage whole = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(p.image.convertToFormat(QImage::Format_RGB32), whole.copy(QRect(QPoint(0, 0), cut)))
            << s.width << "x" << s.height;
    }
}

TEST(PuzzlePictureReaderTest, AHugeFileCostsNoMoreThanItsTopLeft440) {
    testing::TempDir dir;
    // 40000 x 30000 at 8 bits: 1.2 GB of pixels, sparse on disk. Only the
    // top rows hold anything.
    const BitmapShape huge{40000, 30000, 8, false, [](int x, int y) { return (x + y) % 200 + 1; }};
    // The rows are stored bottom first, so the wanted ones lie at the far end of the file, and the
    // reader has to reach them without going through the 1.2 GB before them.
    ASSERT_TRUE(testing::WriteSparseBitmap(InTemp("huge.bmp"), huge, 440));
    const PuzzlePicture p = ReadPuzzlePictureFile(InTemp("huge.bmp"));
    ASSERT_EQ(p.refusal, PictureRefusal::None);
    ASSERT_EQ(p.image.size(), QSize(440, 440));
    for (const QPoint at : {QPoint(0, 0), QPoint(439, 0), QPoint(17, 300), QPoint(439, 439)})
        EXPECT_EQ(Colour(p, at.x(), at.y()), testing::TableColour(static_cast<int>(huge.pixel(at.x(), at.y()))));
}

}  // namespace
}  // namespace vantory
