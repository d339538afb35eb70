/*
 * Checks Picture's fills, copies, lines and text by reading pixels back. Filled gives a test a
 * uniform start, so a pixel that should have stayed untouched is known by its old colour. Ink
 * turns the same idea into a bounding box for text, whose exact glyph shapes depend on the font.
 * Colours are compared as QRgb with the alpha byte included.
 */
#include "platform/Fonts.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

constexpr QRgb kOpaque = 0xff000000u;

Picture Filled(int w, int h, QRgb colour) {
    Picture p(w, h);
    p.Fill(p.Rect(), QColor::fromRgb(colour));
    return p;
}

struct RasterCase {
    RasterOp op;
    QRgb expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RasterCase. Its output also becomes the test name suffix, which must be unique and hold only
// letters, digits and underscores.
void PrintTo(const RasterCase& c, std::ostream* os) {
    *os << (c.op == RasterOp::Copy ? "Copy" : c.op == RasterOp::And ? "And" : "Or");
}

class RasterOps : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterOps, CombinesEveryChannelBitwise) {
    Picture target = Filled(4, 4, 0xff3c5a96u);
    const Picture source = Filled(2, 2, 0xff0ff0a5u);
    // The 2 x 2 source covers (1, 1) to (2, 2). And must give 0x3c5a96 & 0x0ff0a5 = 0x0c5084 and
    // Or 0x3ffab7, both with alpha still ff.
    target.CopyFrom(source, source.Rect(), {1, 1}, GetParam().op);
    EXPECT_EQ(target.Pixel(1, 1), GetParam().expected);
    EXPECT_EQ(target.Pixel(2, 2), GetParam().expected);
    EXPECT_EQ(target.Pixel(0, 0), 0xff3c5a96u);  // outside the copy
    EXPECT_EQ(target.Pixel(3, 3), 0xff3c5a96u);
}

INSTANTIATE_TEST_SUITE_P(Picture, RasterOps,
                         ::testing::Values(RasterCase{RasterOp::Copy, 0xff0ff0a5u},
                                           RasterCase{RasterOp::And, kOpaque | (0x3c5a96u & 0x0ff0a5u)},
                                           RasterCase{RasterOp::Or, kOpaque | (0x3c5a96u | 0x0ff0a5u)}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(PictureCopy, ClipsAtEveryEdgeKeepingSourceAndTargetAligned) {
    Picture source(3, 3);
    // Red is ten times the column and green ten times the row, so a wrong pixel tells where it was
    // read from.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) source.Fill(QRect(x, y, 1, 1), QColor(x * 10, y * 10, 1));
    Picture target = Filled(3, 3, 0xffffffffu);
    target.CopyFrom(source, source.Rect(), {-1, 1});  // left column and bottom row fall off
    // Target (x, y) reads source (x + 1, y - 1), so (0, 1) gets source (1, 0). Target (2, 1) would
    // need source column 3 and stays white.
    EXPECT_EQ(target.Pixel(0, 1), QColor(10, 0, 1).rgb());
    EXPECT_EQ(target.Pixel(1, 2), QColor(20, 10, 1).rgb());
    EXPECT_EQ(target.Pixel(2, 1), 0xffffffffu);
    EXPECT_EQ(target.Pixel(0, 0), 0xffffffffu);

    Picture other = Filled(3, 3, 0xffffffffu);
    other.CopyFrom(source, QRect(-1, -1, 2, 2), {0, 0});  // source area partly outside
    // Source (0, 0) is one step into the area both ways, so it belongs at (1, 1). Clipping the
    // area without shifting the target would put it at (0, 0).
    EXPECT_EQ(other.Pixel(1, 1), QColor(0, 0, 1).rgb());
    EXPECT_EQ(other.Pixel(0, 0), 0xffffffffu);
}

TEST(PictureCopy, OverlappingCopyWithinOnePictureReadsTheOldPixels) {
    Picture p(4, 1);
    for (int x = 0; x < 4; ++x) p.Fill(QRect(x, 0, 1, 1), QColor(x, 0, 0));
    // Copying left to right in place would smear pixel 0 along the row; the expected reds are 0,
    // 0, 1, 2.
    p.CopyFrom(p, QRect(0, 0, 3, 1), {1, 0});
    EXPECT_EQ(p.Pixel(1, 0), QColor(0, 0, 0).rgb());
    EXPECT_EQ(p.Pixel(2, 0), QColor(1, 0, 0).rgb());
    EXPECT_EQ(p.Pixel(3, 0), QColor(2, 0, 0).rgb());
}

TEST(PictureLines, SolidLineExcludesItsEndPoint) {
    Picture p(10, 3);
    p.HorizontalLine(2, 1, 5, Qt::white);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(p.Pixel(x, 1) == 0xffffffffu, x >= 2 && x < 7) << "x=" << x;
}

TEST(PictureLines, DottedLineSetsEveryOtherPixelAndLeavesTheGaps) {
    Picture p = Filled(1, 12, 0xff102030u);
    p.VerticalLine(0, 1, 10, Qt::white, LineStyle::Dotted);
    EXPECT_EQ(p.Pixel(0, 0), 0xff102030u);
    // Dots are counted from the line's start, not the picture's edge: y = 1, 3, 5, 7 and 9 turn
    // white, and y = 10 is a gap.
    for (int y = 1; y < 11; ++y)
        EXPECT_EQ(p.Pixel(0, y), (y - 1) % 2 == 0 ? 0xffffffffu : 0xff102030u) << "y=" << y;
    EXPECT_EQ(p.Pixel(0, 11), 0xff102030u);
}

TEST(PictureFill, SystemColoursComeFromThePalette) {
    Picture p(3, 1);
    p.Fill(QRect(0, 0, 1, 1), SystemColour::ButtonFace);
    p.Fill(QRect(1, 0, 1, 1), SystemColour::ButtonHighlight);
    p.Fill(QRect(2, 0, 1, 1), SystemColour::ButtonShadow);
    EXPECT_EQ(p.Pixel(0, 0), SystemColourValue(SystemColour::ButtonFace).rgb());
    EXPECT_EQ(p.Pixel(1, 0), SystemColourValue(SystemColour::ButtonHighlight).rgb());
    EXPECT_EQ(p.Pixel(2, 0), SystemColourValue(SystemColour::ButtonShadow).rgb());
}

// Bounding box of the pixels differing from `background`.
QRect Ink(const Picture& p, QRgb background) {
    // Uniting a null QRect with another gives the other, so the first differing pixel starts the
    // box; with none it stays empty.
    QRect box;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.Pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PictureText, TransparentTextInksOnlyInsideItsCellFromTheTopLeft) {
    const QFont font = MakeFont(QStringLiteral("Arial"), 15);
    Picture p = Filled(200, 40, 0xff000080u);
    const QRect cell = p.Text({30, 10}, QStringLiteral("Product"), font, QColor(0, 255, 255));
    EXPECT_EQ(cell.topLeft(), QPoint(30, 10));
    EXPECT_EQ(cell.size(), TextCellSize(QStringLiteral("Product"), font));
    const QRect ink = Ink(p, 0xff000080u);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(cell.contains(ink)) << "ink outside the cell";
    EXPECT_LE(ink.left() - cell.left(), 2);  // the "P" starts at the left edge
    EXPECT_LE(ink.top() - cell.top(), 4);    // capitals reach close to the top
    for (int y = 0; y < p.Height(); ++y)  // no blended edge colours
        for (int x = 0; x < p.Width(); ++x)
            ASSERT_TRUE(p.Pixel(x, y) == 0xff00ffffu || p.Pixel(x, y) == 0xff000080u) << x << "," << y;
}

TEST(PictureText, OpaqueTextFillsItsWholeCell) {
    const QFont font = MakeFont(QStringLiteral("MS Sans Serif"), 12);
    Picture p = Filled(100, 30, 0xff000000u);
    const QRect cell = p.Text({5, 5}, QStringLiteral("ab"), font, Qt::black, Qt::white);
    // Black glyph pixels equal the picture's fill and are not counted, so the box comes from the
    // white background alone.
    EXPECT_EQ(Ink(p, 0xff000000u), cell);  // white background covers the cell exactly
}

}  // namespace
}  // namespace vantory::platform
