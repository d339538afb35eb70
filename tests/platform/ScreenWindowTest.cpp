/*
 * Checks how ScreenWindow keeps a picture of its contents and when it calls the PaintScreen hook.
 * CountingWindow counts the hook's calls and keeps the last area, which separates a plain copy of
 * the picture to the window from a real recomposition. Tests compare against the count taken just
 * before their action, since set-up already causes paints.
 */
#include "platform/ScreenWindow.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

class CountingWindow final : public ScreenWindow {
public:
    int paints = 0;
    QRect lastArea;

    bool drawsOnPaint = false;

protected:
    void PaintScreen(const QRect& area) override {
        ++paints;
        lastArea = area;
        // Filling the whole window from inside the hook is what could schedule another paint and
        // so loop; the last fixture test turns this on.
        if (drawsOnPaint) FillScreen(rect(), Qt::yellow);  // more than it was asked for
    }
};

class ScreenWindowTest : public ::testing::Test {
protected:
    // Showing, handling events and repainting here gets the first composition over with, so later
    // paints come from the test itself.
    void SetUp() override {
        window.resize(40, 30);
        window.show();
        QApplication::processEvents();
        window.repaint();
    }
    CountingWindow window;
};

TEST_F(ScreenWindowTest, ScreenPictureFollowsTheWindowSizeKeepingItsPixels) {
    EXPECT_EQ(window.Screen().Size(), QSize(40, 30));
    window.Screen().Fill(QRect(0, 0, 1, 1), Qt::red);
    window.resize(60, 50);
    QApplication::processEvents();
    EXPECT_EQ(window.Screen().Size(), QSize(60, 50));
    EXPECT_EQ(window.Screen().Pixel(0, 0), QColor(Qt::red).rgb());
}

TEST_F(ScreenWindowTest, OwnScreenWritesAreCopiedWithoutRunningThePaintHook) {
    const int before = window.paints;
    ASSERT_GE(before, 1);  // the first show composed the picture
    window.FillScreen(QRect(2, 2, 5, 5), Qt::green);
    // QWidget::repaint paints at once, so the count can be read on the next line without running
    // the event loop.
    window.repaint(QRect(2, 2, 5, 5));
    EXPECT_EQ(window.paints, before);
    EXPECT_EQ(window.grab().toImage().pixel(4, 4), QColor(Qt::green).rgb());
}

TEST_F(ScreenWindowTest, InvalidateRunsThePaintHook) {
    window.FillScreen(QRect(0, 0, 40, 30), Qt::green);
    const int before = window.paints;
    window.Invalidate(QRect(5, 6, 7, 8));
    window.repaint(QRect(5, 6, 7, 8));
    EXPECT_EQ(window.paints, before + 1);
    EXPECT_EQ(window.lastArea, QRect(5, 6, 7, 8));
}

TEST_F(ScreenWindowTest, DrawingOnTheScreenFromThePaintHookDoesNotRepaintForEver) {
    window.drawsOnPaint = true;
    const int before = window.paints;
    window.Invalidate(QRect(0, 0, 10, 10));
    // Several rounds are needed because a repaint caused by the hook would only arrive in a later
    // round.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(window.paints, before + 1);
    // This pixel lies outside the invalidated 10 x 10 area, so the hook's wider fill was kept.
    EXPECT_EQ(window.Screen().Pixel(30, 20), QColor(Qt::yellow).rgb());
}

TEST(ScreenWindow, HasItsScreenPictureBeforeItIsFirstShown) {
    ScreenWindow hidden;
    hidden.resize(25, 15);
    hidden.FillScreen(QRect(0, 0, 25, 15), Qt::red);  // a set-up that draws before the first show
    EXPECT_EQ(hidden.Screen().Size(), QSize(25, 15));
    EXPECT_EQ(hidden.Screen().Pixel(24, 14), QColor(Qt::red).rgb());
}

}  // namespace
}  // namespace vantory::platform
