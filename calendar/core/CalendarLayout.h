#pragma once
// Where the calendar draws: the fifteen month boxes of the year view, the day
// cells of one month grid (in a year box or in the month view), which cells
// carry their number, the title's place and the flag dots of a month. Plain
// geometry, so the windows only paint what this says.

#include "calendar/core/CalendarNoteTable.h"
#include "calendar/core/Date.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vantory {

// Edges included: left <= x <= right, top <= y <= bottom.
struct CellRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool Contains(std::int32_t x, std::int32_t y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    bool operator==(const CellRect&) const = default;
};

struct MonthBox {
    CellRect rect;  // right = left + 110, bottom = top + 110
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::string name;  // MonthName, at most 19 characters
};

inline constexpr int kMonthBoxCount = 15;
using MonthBoxes = std::array<MonthBox, kMonthBoxCount>;  // [0] is box 1

// The month two months before the anchor, then fourteen more, in three rows
// of five from (10, 10), 120 apart across and 118 down.
MonthBoxes YearBoxes(std::int32_t anchorYear, std::int32_t anchorMonth);

// The last box (1..15) whose rectangle holds the point; 0 for none.
int MonthHitTest(const MonthBoxes& boxes, std::int32_t x, std::int32_t y);

// The two drawings of a month grid.
struct GridVariant {
    std::int32_t width, height;     // of the box
    std::int32_t cellSize, pitch;
    std::int32_t firstLeft, firstTop;  // first cell, from the box's corner
    std::int32_t titleOffset;
    bool everyNumber;  // else only the year box's chosen cells
};
inline constexpr GridVariant kYearBoxGrid{110, 110, 12, 14, 6, 25, 40, false};
inline constexpr GridVariant kMonthViewGrid{332, 328, 43, 45, 10, 55, 130, true};

struct DayCell {
    std::int32_t day = 0;
    // (left, top, left + cellSize, top + cellSize): drawn as cellSize x cellSize
    // pixels from (left, top); for a click the right and bottom edges count too.
    CellRect rect;
    bool today = false;   // today's cell of today's month
    bool thisMonth = false;
    bool showsNumber = false;
};

// One cell per day of the month, with (x, y) the box's top-left corner.
std::vector<DayCell> MonthGridCells(const GridVariant& variant, std::int32_t x, std::int32_t y,
                                    std::int32_t year, std::int32_t month, const Date& today);

// The title's left edge: x + offset - 3 per letter of the month name, never
// left of x.
std::int32_t TitleLeft(std::int32_t x, std::int32_t titleOffset, std::int32_t month);
// "March 1998".
std::string MonthTitle(std::int32_t year, std::int32_t month);

// The flag colours (1..4) that the notes of the month use, in the order red,
// blue, green, purple; their dots stand from x + 74, 9 pixels apart.
std::vector<std::int32_t> MonthDotFlags(std::int32_t year, std::int32_t month,
                                        const CalendarNoteTable& table, std::int32_t count);
inline constexpr std::int32_t DotLeft(std::int32_t x, int k) { return x + 65 + 9 * k; }  // k = 1..4

// The day cells the month view recorded when it was drawn, with the month they
// belong to: a click is answered from what is shown, whatever the year view
// holds by now.
struct ShownMonth {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::array<CellRect, 35> cells{};  // [d] for day d; [0] unused
    std::array<bool, 35> used{};

    // The first day 1..34 whose cell holds the point (month-image
    // coordinates); 0 for none.
    std::int32_t DayAt(std::int32_t x, std::int32_t y) const;
};

// Where the month view stands in the calendar window.
inline constexpr std::int32_t kMonthViewLeft = 140;
inline constexpr std::int32_t kMonthViewTop = 25;

}  // namespace vantory
