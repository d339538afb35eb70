// Dialog units to pixels, and the builder placing dialog 890's controls by them.
#include "app/dialogs/ADeskOPTION.h"
#include "base/gui/DialogUnits.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace vantory {
namespace {

struct UnitCase {
    int x, y, width, height;
    DialogBaseUnits units;
    PixelRect expected;
};

class DialogUnitCases : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DialogUnitCases, RoundToTheNearestPixel) {
    const UnitCase& c = GetParam();
    EXPECT_EQ(DialogRectToPixels(c.x, c.y, c.width, c.height, c.units), c.expected);
}

// "MS Sans Serif" 8 had base units 6 x 13; halves round up.
INSTANTIATE_TEST_SUITE_P(Rects, DialogUnitCases,
                         ::testing::Values(UnitCase{208, 204, 44, 14, {6, 13}, {312, 332, 66, 23}},
                                           UnitCase{12, 28, 24, 10, {6, 13}, {18, 46, 36, 16}},
                                           UnitCase{315, 223, 0, 0, {6, 13}, {473, 362, 0, 0}},
                                           UnitCase{1, 1, 3, 3, {5, 12}, {1, 2, 4, 5}},
                                           UnitCase{0, 0, 0, 0, {0, 0}, {0, 0, 0, 0}}));

TEST(CellHeightForPoints, EightPointsIsThirteenPixels) {
    EXPECT_EQ(CellHeightForPoints(8), 13);
    EXPECT_EQ(CellHeightForPoints(10), 16);
}

TEST(ResourceDialogBuilt, Dialog890ControlsAtTheirDialogUnits) {
    testing::TempDir dir;
    ADeskOPTION dialog;
    const DialogBaseUnits units = dialog.BaseUnits();
    // "MS Sans Serif" 8's units, whatever the substitute face measures.
    EXPECT_EQ(units, (DialogBaseUnits{6, 13}));

    const auto pixels = [&](int x, int y, int w, int h) {
        const PixelRect r = DialogRectToPixels(x, y, w, h, units);
        return QRect(r.x, r.y, r.width, r.height);
    };
    EXPECT_EQ(dialog.size(), pixels(0, 0, 315, 223).size());
    EXPECT_EQ(dialog.Control(1)->geometry(), pixels(208, 204, 44, 14));
    EXPECT_EQ(dialog.Control(2)->geometry(), pixels(264, 204, 44, 14));
    EXPECT_EQ(dialog.Control(182)->geometry(), pixels(12, 92, 64, 10));
    EXPECT_EQ(dialog.Control(113)->pos(), pixels(68, 40, 0, 0).topLeft());
    EXPECT_EQ(dialog.Control(157)->pos(), pixels(260, 20, 0, 0).topLeft());
    EXPECT_EQ(dialog.Control(156)->pos(), pixels(260, 175, 0, 0).topLeft());

    // Each check box has its button's picture to its right.
    const QLabel* minimize = dialog.findChild<QLabel*>(QStringLiteral("bitmap_7"));
    ASSERT_NE(minimize, nullptr);
    EXPECT_GT(minimize->x(), dialog.Control(114)->geometry().right());
    EXPECT_FALSE(minimize->pixmap().isNull());

    // The one-line note fits its box in the substitute face rather than wrapping out of it.
    int notes = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().startsWith(QStringLiteral("If Director Buttons in use"))) continue;
        ++notes;
        EXPECT_LT(QFontMetrics(label->font()).tightBoundingRect(label->text()).right(), label->width());
        EXPECT_EQ(label->geometry(), pixels(4, 124, 312, 12));
    }
    EXPECT_EQ(notes, 1);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Vantory Software Desktop Options"));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(dialog.Control(102)->isVisibleTo(&dialog));  // the hidden group box
    EXPECT_EQ(dialog.Button(1)->text(), QStringLiteral("Update All"));
}

}  // namespace
}  // namespace vantory
