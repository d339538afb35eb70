// Where the calendar draws and what a click hits: the fifteen boxes, the day
// cells of both grids, the year box's numbers, titles and flag dots.
#include "calendar/core/CalendarLayout.h"

#include <gtest/gtest.h>

#include <utility>

namespace vantory {
namespace {

TEST(CalendarLayout, FifteenBoxesFromTwoMonthsBeforeTheAnchor) {
    const MonthBoxes boxes = YearBoxes(1999, 1);
    EXPECT_EQ(boxes[0].year, 1998);
    EXPECT_EQ(boxes[0].month, 11);
    EXPECT_EQ(boxes[2].year, 1999);
    EXPECT_EQ(boxes[2].month, 1);
    EXPECT_EQ(boxes[14].year, 2000);
    EXPECT_EQ(boxes[14].month, 1);
    EXPECT_EQ(boxes[14].name, "January");
    EXPECT_EQ(YearBoxes(1999, 2)[0].month, 12);
    EXPECT_EQ(YearBoxes(1999, 2)[0].year, 1998);

    // Rows at 10, 128, 246; columns at 10, 130, 250, 370, 490; 110 square.
    const int xs[] = {10, 130, 250, 370, 490};
    const int ys[] = {10, 128, 246};
    for (int b = 0; b < kMonthBoxCount; ++b) {
        const CellRect r = boxes[static_cast<std::size_t>(b)].rect;
        EXPECT_EQ(r, (CellRect{xs[b % 5], ys[b / 5], xs[b % 5] + 110, ys[b / 5] + 110})) << b;
    }

    // Back in time twice from March 1999.
    const MonthBoxes back = YearBoxes(1997, 3);
    EXPECT_EQ(back[0].year, 1997);
    EXPECT_EQ(back[0].month, 1);
    EXPECT_EQ(back[14].year, 1998);
    EXPECT_EQ(back[14].month, 3);
}

TEST(CalendarLayout, MonthHitTestIncludesEdgesAndMissesTheGaps) {
    const MonthBoxes boxes = YearBoxes(1999, 1);
    struct Case {
        int x, y, box;
    };
    const Case cases[] = {
        {10, 10, 1}, {120, 120, 1}, {121, 60, 0}, {125, 60, 0}, {130, 60, 2},
        {600, 356, 15}, {601, 356, 0}, {60, 127, 0}, {60, 128, 6}, {5, 5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MonthHitTest(boxes, c.x, c.y), c.box) << c.x << "," << c.y;
}

TEST(CalendarLayout, MonthViewCellsOfMarch1998) {
    // 1 March 1998 is a Sunday; 31 days.
    const std::vector<DayCell> cells = MonthGridCells(kMonthViewGrid, 0, 0, 1998, 3, {1999, 1, 1});
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells[0].rect, (CellRect{10, 55, 53, 98}));
    EXPECT_EQ(cells[6].rect.left, 280);  // day 7 ends the first row
    EXPECT_EQ(cells[6].rect.top, 55);
    EXPECT_EQ(cells[30].rect.left, 100);  // day 31: fifth row, column 2
    EXPECT_EQ(cells[30].rect.top, 235);
    for (const DayCell& c : cells) EXPECT_TRUE(c.showsNumber);

    // A 31-day month starting on a Saturday (August 1998) takes six rows.
    const std::vector<DayCell> six = MonthGridCells(kMonthViewGrid, 0, 0, 1998, 8, {1999, 1, 1});
    EXPECT_EQ(six.front().rect.left, 280);
    EXPECT_EQ(six.back().rect.top, 280);
}

// August 1998: 31 days from a Saturday, so grid positions 7 to 37 in six
// rows, the 30th at position 36 (a Sunday) and the 31st beside it.
TEST(CalendarLayout, AThirtyOneDayMonthFromTheLastColumnFillsSixRows) {
    // The first day of each row and the column of that day.
    struct Row {
        std::int32_t firstDay, firstColumn;
    };
    const Row rows[] = {{1, 6}, {2, 0}, {9, 0}, {16, 0}, {23, 0}, {30, 0}};
    const auto where = [&](std::int32_t day) {
        std::int32_t r = 5;
        while (rows[r].firstDay > day) --r;
        return std::pair{rows[r].firstColumn + day - rows[r].firstDay, r};
    };
    for (const GridVariant& v : {kYearBoxGrid, kMonthViewGrid}) {
        const std::vector<DayCell> cells = MonthGridCells(v, 10, 10, 1998, 8, {1999, 1, 1});
        ASSERT_EQ(cells.size(), 31u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto [column, row] = where(static_cast<std::int32_t>(i) + 1);
            const std::int32_t left = 10 + v.firstLeft + v.pitch * column;
            const std::int32_t top = 10 + v.firstTop + v.pitch * row;
            EXPECT_EQ(cells[i].day, static_cast<std::int32_t>(i) + 1);
            EXPECT_EQ(cells[i].rect, (CellRect{left, top, left + v.cellSize, top + v.cellSize})) << "day " << i + 1;
        }
    }
    // In a year box: day 1, the last day, and the Sundays (positions 8 to
    // 36) and Saturdays (14 to 35) below the first row.
    std::vector<std::int32_t> numbered;
    for (const DayCell& c : MonthGridCells(kYearBoxGrid, 10, 10, 1998, 8, {1999, 1, 1}))
        if (c.showsNumber) numbered.push_back(c.day);
    EXPECT_EQ(numbered, (std::vector<std::int32_t>{1, 2, 8, 9, 15, 16, 22, 23, 29, 30, 31}));
}

TEST(CalendarLayout, YearBoxNumbersOfAMonthStartingOnWednesday) {
    // 1 April 1998 is a Wednesday: positions 4..33.
    const Date today{1998, 4, 2};
    const std::vector<DayCell> cells = MonthGridCells(kYearBoxGrid, 10, 10, 1998, 4, today);
    std::vector<std::int32_t> numbered;
    for (const DayCell& c : cells)
        if (c.showsNumber) numbered.push_back(c.day);
    // Nothing else in the first row (Saturday the 4th neither), then the
    // Sundays and Saturdays of later rows, and the last day.
    EXPECT_EQ(numbered, (std::vector<std::int32_t>{1, 2, 5, 11, 12, 18, 19, 25, 26, 30}));
    EXPECT_EQ(cells[0].rect, (CellRect{10 + 6 + 3 * 14, 35, 10 + 6 + 3 * 14 + 12, 47}));
    EXPECT_TRUE(cells[1].today);
    EXPECT_TRUE(cells[0].thisMonth);

    // The same month a year later is not today's month: no today, no yellow.
    for (const DayCell& c : MonthGridCells(kYearBoxGrid, 10, 10, 1999, 4, today)) {
        EXPECT_FALSE(c.thisMonth);
        EXPECT_FALSE(c.today);
    }
}

TEST(CalendarLayout, TitlesStandByTheMonthNameButNeverLeftOfTheBox) {
    EXPECT_EQ(MonthTitle(1998, 3), "March 1998");
    EXPECT_EQ(TitleLeft(10, 40, 5), 10 + 40 - 9);       // "May"
    EXPECT_EQ(TitleLeft(10, 40, 9), 10 + 40 - 27);      // "September"
    EXPECT_EQ(TitleLeft(0, 130, 9), 130 - 27);
    EXPECT_EQ(TitleLeft(10, 20, 9), 10);  // never left of x
}

TEST(CalendarLayout, DotsOnePerColourInTheirOrder) {
    CalendarNoteTable table{};
    const CalendarNoteEntry entries[] = {
        {1998, 3, 9, 4, 0}, {1998, 3, 2, 1, 1}, {1998, 3, 20, 4, 2}, {1998, 3, 21, 0, 3},
        {1998, 3, 22, 7, 4}, {1998, 4, 1, 2, 5}, {1998, 3, 31, 3, 6}, {1998, 3, 31, 2, 7},
    };
    std::int32_t count = 0;
    for (const CalendarNoteEntry& e : entries) table[static_cast<std::size_t>(count++)] = e;
    // 31 March: the last record's flag (blue) wins over green.
    EXPECT_EQ(MonthDotFlags(1998, 3, table, count), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(MonthDotFlags(1998, 3, table, 3), (std::vector<std::int32_t>{1, 4}));
    EXPECT_TRUE(MonthDotFlags(1998, 5, table, count).empty());
    EXPECT_EQ(DotLeft(10, 1), 84);
    EXPECT_EQ(DotLeft(10, 2), 93);
}

TEST(CalendarLayout, ShownMonthAnswersFromItsRecordedCells) {
    ShownMonth shown;
    shown.year = 2000;
    shown.month = 2;
    for (const DayCell& c : MonthGridCells(kMonthViewGrid, 0, 0, 2000, 2, {1999, 1, 1})) {
        shown.cells[static_cast<std::size_t>(c.day)] = c.rect;
        shown.used[static_cast<std::size_t>(c.day)] = true;
    }
    // 1 February 2000 is a Tuesday: day 1 at column 2 (x 100), day 2 at 145.
    struct Case {
        int x, y, day;
    };
    const Case cases[] = {
        {100, 55, 1}, {143, 98, 1},  // the right and bottom edges belong to the cell
        {144, 60, 0},                // the border pixel between two cells belongs to neither
        {145, 60, 2}, {100, 54, 0},  // the weekday letters
        {130, 5, 0},                 // the title
        {10, 55, 0},                 // a position before day 1
    };
    for (const Case& c : cases) EXPECT_EQ(shown.DayAt(c.x, c.y), c.day) << c.x << "," << c.y;
    // Day 29 of February 2000 (a Tuesday) in the fifth row.
    EXPECT_EQ(shown.DayAt(100 + 20, 55 + 4 * 45 + 20), 29);
    EXPECT_EQ(shown.DayAt(145 + 20, 55 + 4 * 45 + 20), 0);
}

}  // namespace
}  // namespace vantory
