/*
 * Checks which installed faces MakeFont ends up with, how tall their cells are and whether
 * neighbouring letters stay apart. The face tests compare the requested name with the family Qt
 * really matched, so they need the Liberation and DejaVu fonts on the machine. For the spacing
 * test GlyphInks draws each glyph of a line into a picture of its own, Touch compares two such
 * pictures, and the test walks the text pair by pair.
 */
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <vector>

namespace vantory::platform {
namespace {

struct FaceCase {
    const char* asked;
    const char* used;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.asked; }

class FontFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontFaces, SubstitutesTheDesignFacesWithInstalledOnes) {
    const QString asked = QString::fromLatin1(GetParam().asked);
    EXPECT_EQ(SubstituteFace(asked, 16), QString::fromLatin1(GetParam().used));
    const QFont font = MakeFont(asked, 16);
    // QFontInfo reports the family that was matched, not the one requested, so this fails when the
    // substitute isn't installed even though the name check above passes.
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(GetParam().used));
}

// The two spellings of small fonts show that letter case doesn't matter for that name, and DejaVu
// Serif that a face may also stand for itself.
INSTANTIATE_TEST_SUITE_P(Fonts, FontFaces,
                         ::testing::Values(FaceCase{"Arial", "Liberation Sans"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"small fonts", "DejaVu Sans"},
                                           FaceCase{"Small Fonts", "DejaVu Sans"},
                                           FaceCase{"DejaVu Serif", "DejaVu Serif"}));

TEST(Fonts, CellHeightFitsTheAskedHeightClosely) {
    for (int height : {11, 12, 14, 15, 22}) {
        const int cell = QFontMetrics(MakeFont(QStringLiteral("Arial"), height)).height();
        // A cell may fall short by up to two pixels but never exceed the height: for 15, cells of
        // 13 to 15 pass, while 12 and 16 fail.
        EXPECT_LE(cell, height) << height;
        EXPECT_GE(cell, height - 2) << height;
    }
}

TEST(Fonts, SmallCellsTakeTheFaceThatKeepsOneBitGlyphsApart) {
    EXPECT_EQ(QFontInfo(MakeFont(QStringLiteral("Arial"), 12)).family(), QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_EQ(QFontInfo(MakeFont(QStringLiteral("MS Sans Serif"), 13)).family(),
              QStringLiteral("DejaVu Sans Condensed"));
    EXPECT_EQ(QFontInfo(MakeFont(QStringLiteral("Arial"), 15)).family(), QStringLiteral("DejaVu Sans Condensed"));
    // The switch for Arial lies between 15 and 16: one pixel more and the wider face is used
    // again.
    EXPECT_EQ(QFontInfo(MakeFont(QStringLiteral("Arial"), 16)).family(), QStringLiteral("Liberation Sans"));
}

// Each glyph of `text` drawn alone where the line puts it: one picture per glyph.
std::vector<QImage> GlyphInks(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    // The layout has no glyph runs until a line has been created between beginLayout and
    // endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(font);
    // The extra 8 and 4 pixels, with the drawing origin at (4, 2), leave a margin on every side
    // for ink that overhangs its advance. All pictures have the same size, so equal coordinates
    // mean the same place in the line.
    const QSize size(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
    std::vector<QImage> inks;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            QImage ink(size, QImage::Format_RGB32);
            ink.fill(Qt::white);
            // The copy keeps the run's font; only its glyph and position lists are cut down to one
            // entry, so the glyph lands exactly where the full line has it.
            QGlyphRun one = run;
            one.setGlyphIndexes({glyphs[i]});
            one.setPositions({positions[i]});
            QPainter painter(&ink);
            painter.setPen(Qt::black);
            painter.drawGlyphRun(QPointF(4, 2), one);
            inks.push_back(ink);
        }
    }
    return inks;
}

bool Inked(const QImage& ink, int x, int y) {
    // The bounds test comes first because Touch also asks for neighbours just outside the picture,
    // such as x - 1 at x = 0. Any colour other than pure white counts as ink.
    return ink.rect().contains(x, y) && ink.pixel(x, y) != QColor(Qt::white).rgb();
}

// Whether two glyphs share a pixel or a pixel's edge.
bool Touch(const QImage& a, const QImage& b) {
    // Only the four direct neighbours count: ink at (3, 3) and (4, 3) touches, ink at (3, 3) and
    // (4, 4) meets at a corner only and does not.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Inked(a, x, y) && (Inked(b, x, y) || Inked(b, x - 1, y) || Inked(b, x + 1, y) ||
                                   Inked(b, x, y - 1) || Inked(b, x, y + 1)))
                return true;
    return false;
}

struct TextCase {
    const char* face;
    int cellHeight;
    int weight;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.face << " " << c.cellHeight << " \"" << c.text << "\""; }

class FontLetters : public ::testing::TestWithParam<TextCase> {};

// Texts the windows draw, in their fonts; words that ran together or broke
// apart in one-bit glyphs. Letters whose arms reach over a neighbour by design
// (the bars of t, f, T, F, the arms of r, V, W, Y) may meet it.
TEST_P(FontLetters, NeighbouringLettersNeverTouch) {
    const TextCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const QFont font = MakeFont(QString::fromLatin1(c.face), c.cellHeight, c.weight);
    const std::vector<QImage> inks = GlyphInks(text, font);
    // The loop below uses a text index as a picture index, so each character, spaces included,
    // must have given exactly one glyph. A ligature would shift all later pairs.
    ASSERT_EQ(inks.size(), static_cast<std::size_t>(text.size()));
    const QString reaching = QStringLiteral("tfrTFVWY");
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        // One reaching letter is enough to skip a pair: in "Town" the pair "To" is passed over,
        // while "ow" and "wn" are checked.
        if (reaching.contains(text[i]) || reaching.contains(text[i + 1])) continue;
        EXPECT_FALSE(Touch(inks[i], inks[i + 1])) << text.mid(i, 2).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontLetters,
    ::testing::Values(TextCase{"Arial", 12, kNormalWeight, "Vancouver San Francisco Casablanca Cape Town"},
                      TextCase{"Arial", 12, kNormalWeight, "Beunos Aires Hong Kong Sydney Chicago Moscow"},
                      TextCase{"MS Sans Serif", 12, kNormalWeight, "Times and locations are only approximate"},
                      TextCase{"MS Sans Serif", 12, kNormalWeight, "Alfa-Sampleperson Comments Organization"},
                      TextCase{"MS Sans Serif", 13, kNormalWeight, "Maximum Length Comments Category 1000"},
                      TextCase{"MS Sans Serif", 10, kNormalWeight, "Monday Sunday 1 12 23"},
                      TextCase{"MS Sans Serif", 11, kNormalWeight, "-11 -10 0 11"},
                      TextCase{"MS Sans Serif", 14, kNormalWeight, "Click on the screen where HOME is"},
                      TextCase{"MS Sans Serif", 21, 600, "9:16 10:00 23:59"},
                      TextCase{"Arial", 15, kNormalWeight, "Pieces 400 Moves 1000 2000 3000"},
                      TextCase{"Arial", 16, 500, "Notes For: 25 December 2026 Wednesday"},
                      TextCase{"Arial", 14, kNormalWeight, "September 2026 November 1998"},
                      TextCase{"Arial", 22, kNormalWeight, "December 2026 S M"},
                      TextCase{"small fonts", 11, kNormalWeight, "Click column heading seperator"},
                      TextCase{"small fonts", 11, kNormalWeight, "Left button on day for notes."},
                      TextCase{"small fonts", 9, kNormalWeight, "10 11 20 22 28 30 31"}));

TEST(Fonts, KeepsTheWeight) {
    EXPECT_EQ(MakeFont(QStringLiteral("Arial"), 15, kBoldWeight).weight(), QFont::Bold);
    // Leaving out the weight gives the normal one.
    EXPECT_EQ(MakeFont(QStringLiteral("Arial"), 15).weight(), QFont::Normal);
}

}  // namespace
}  // namespace vantory::platform
