#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

struct FaceCase {
    const char* asked;
    const char* used;
};
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.asked; }

class FontFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontFaces, SubstitutesTheDesignFacesWithInstalledOnes) {
    const QString asked = QString::fromLatin1(GetParam().asked);
    EXPECT_EQ(SubstituteFace(asked), QString::fromLatin1(GetParam().used));
    const QFont font = MakeFont(asked, 14);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(GetParam().used));
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontFaces,
                         ::testing::Values(FaceCase{"Arial", "Liberation Sans"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"small fonts", "DejaVu Sans"},
                                           FaceCase{"Small Fonts", "DejaVu Sans"},
                                           FaceCase{"DejaVu Serif", "DejaVu Serif"}));

TEST(Fonts, CellHeightFitsTheAskedHeightClosely) {
    for (int height : {11, 12, 14, 15, 22}) {
        const int cell = QFontMetrics(MakeFont(QStringLiteral("Arial"), height)).height();
        EXPECT_LE(cell, height) << height;
        EXPECT_GE(cell, height - 2) << height;
    }
}

TEST(Fonts, KeepsTheWeight) {
    EXPECT_EQ(MakeFont(QStringLiteral("Arial"), 15, kBoldWeight).weight(), QFont::Bold);
    EXPECT_EQ(MakeFont(QStringLiteral("Arial"), 15).weight(), QFont::Normal);
}

}  // namespace
}  // namespace vantory::platform
