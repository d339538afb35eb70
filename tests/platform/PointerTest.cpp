/*
 * Checks that the pointer can be confined to a rectangle, read back and freed, and that cursor
 * shapes and mouse capture reach a widget. Confinement outlives the call that sets it, so the
 * fixture resets it after each test.
 */
#include "platform/Pointer.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

class PointerConfinementTest : public ::testing::Test {
protected:
    // The read-back test expects the whole screen at its start, so a rectangle left by another
    // test would fail it.
    void TearDown() override { ConfinePointer(QRect()); }
};

TEST_F(PointerConfinementTest, ReadsBackTheScreenWhenFreeAndTheRectangleWhenConfined) {
    ASSERT_FALSE(ScreenRect().isEmpty());
    EXPECT_EQ(PointerConfinement(), ScreenRect());
    const QRect area(25, 30, 100, 80);
    ConfinePointer(area);
    EXPECT_EQ(PointerConfinement(), area);
    ConfinePointer(ScreenRect());  // restoring the confinement saved at set-up
    EXPECT_EQ(PointerConfinement(), ScreenRect());
}

TEST_F(PointerConfinementTest, KeepsThePointerInsideTheRectangleEdgesIncluded) {
    const QRect area(25, 30, 100, 80);
    ConfinePointer(area);
    EXPECT_EQ(ConfinedPoint({0, 0}), QPoint(25, 30));
    // The last pixel inside is 25 + 100 - 1 = 124 across and 30 + 80 - 1 = 109 down.
    EXPECT_EQ(ConfinedPoint({500, 500}), QPoint(124, 109));
    EXPECT_EQ(ConfinedPoint({60, 40}), QPoint(60, 40));
    SetPointerPosition({1, 200});
    EXPECT_EQ(PointerPosition(), QPoint(25, 109));
}

TEST(Pointer, ShapesAndCapture) {
    QWidget window;
    window.show();
    SetPointerShape(window, PointerShape::CrossHair);
    EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
    SetPointerShape(window, PointerShape::PointingHand);
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
    CaptureMouse(window);
    EXPECT_EQ(MouseCaptureWindow(), &window);
    ReleaseMouse();
    EXPECT_EQ(MouseCaptureWindow(), nullptr);
}

}  // namespace
}  // namespace vantory::platform
