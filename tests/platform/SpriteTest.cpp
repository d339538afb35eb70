/*
 * Checks DrawSprite, which combines a background, a sprite's mask and image and a scratch picture
 * into a target. White in the mask keeps the background and black lets the image through. RedDot
 * has one opaque pixel between two transparent ones, so a single row shows both cases.
 */
#include "platform/Sprite.h"

#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

// A 3 x 1 sprite: red opaque at x = 1 only.
Sprite RedDot() {
    Sprite s{Picture(3, 1), Picture(3, 1)};
    s.mask.Fill(s.mask.Rect(), Qt::white);
    s.mask.Fill(QRect(1, 0, 1, 1), Qt::black);
    s.image.Fill(QRect(1, 0, 1, 1), Qt::red);
    return s;
}

TEST(SpriteDrawing, KeepsTheBackgroundWhereTransparentAndLeavesTheBackgroundPictureAlone) {
    Picture composed(6, 2);
    for (int x = 0; x < 6; ++x) composed.Fill(QRect(x, 0, 1, 2), QColor(40 * x, 7, 9));
    Picture scratch(5, 4);
    Picture screen(6, 2);
    // Sprite column 1 lands on x = 2 + 1 = 3 and turns red; its neighbours keep the background's
    // reds, 40 * 2 = 80 and 40 * 4 = 160.
    DrawSprite(composed, {2, 1}, RedDot(), scratch, screen);

    EXPECT_EQ(screen.Pixel(2, 1), QColor(80, 7, 9).rgb());
    EXPECT_EQ(screen.Pixel(3, 1), QColor(255, 0, 0).rgb());
    EXPECT_EQ(screen.Pixel(4, 1), QColor(160, 7, 9).rgb());
    EXPECT_EQ(screen.Pixel(3, 0), 0xff000000u);     // nothing outside the cell
    EXPECT_EQ(composed.Pixel(3, 1), QColor(120, 7, 9).rgb());  // wiping = copy from here
}

TEST(SpriteDrawing, CanDrawIntoItsOwnBackground) {
    Picture board(4, 1);
    board.Fill(board.Rect(), QColor(0, 0, 255));
    Picture scratch(4, 4);
    // Background and target are the same picture here, so writing the target must not spoil
    // background pixels still to be read.
    DrawSprite(board, {0, 0}, RedDot(), scratch, board);
    EXPECT_EQ(board.Pixel(0, 0), QColor(0, 0, 255).rgb());
    EXPECT_EQ(board.Pixel(1, 0), QColor(255, 0, 0).rgb());
    EXPECT_EQ(board.Pixel(2, 0), QColor(0, 0, 255).rgb());
}

}  // namespace
}  // namespace vantory::platform
