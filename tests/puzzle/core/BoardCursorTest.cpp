// The keyboard's focus cell and pick-up over boards of each size.
#include "puzzle/core/BoardCursor.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(BoardCursorTest, FocusStaysOnTheBoardAndNumbersCellsDownEachColumn) {
    BoardCursor c;
    c.Fit(4);
    EXPECT_FALSE(c.Move(-1, 0));  // already at the top
    EXPECT_FALSE(c.Move(0, -1));
    EXPECT_TRUE(c.Move(1, 0));
    EXPECT_EQ(c.FocusCell(), 1);  // row 1 of column 0
    EXPECT_TRUE(c.Move(0, 1));
    EXPECT_EQ(c.FocusCell(), 5);  // row 1 of column 1
    EXPECT_TRUE(c.MoveTo(99, 99));
    EXPECT_EQ(c.FocusCell(), 15);
    EXPECT_EQ(c.Row(), 3);
    EXPECT_EQ(c.Column(), 3);
    EXPECT_EQ(c.RowOf(14), 2);
    EXPECT_EQ(c.ColumnOf(14), 3);
    c.Fit(20);  // a larger board keeps the place
    EXPECT_EQ(c.FocusCell(), 3 * 20 + 3);
    c.MoveTo(19, 19);
    c.Fit(8);  // a smaller one holds it at its corner
    EXPECT_EQ(c.FocusCell(), 63);
}

TEST(BoardCursorTest, SecondPressDropsThePickUpOnTheFocusCell) {
    BoardCursor c;
    c.Fit(4);
    const BoardCursor::Press up = c.PressFocus();
    EXPECT_FALSE(up.droppedOn);
    EXPECT_EQ(up.from, 0);
    ASSERT_TRUE(c.Picked());
    c.Move(2, 1);
    const BoardCursor::Press down = c.PressFocus();
    EXPECT_TRUE(down.droppedOn);
    EXPECT_EQ(down.from, 0);
    EXPECT_EQ(down.to, 6);
    EXPECT_FALSE(c.Picked());

    c.PressFocus();
    EXPECT_TRUE(c.Cancel());
    EXPECT_FALSE(c.Cancel());  // nothing left to drop
    c.PressFocus();
    c.Fit(8);  // another board forgets the pick-up
    EXPECT_FALSE(c.Picked());
}

}  // namespace
}  // namespace vantory
