/*
 * Turns dates into rectangles, box numbers, titles and flag lists as plain data, so painting and
 * click handling can work from the same numbers. Month names, lengths and first columns come from
 * the date helpers, and flags from the note table the caller passes in. The functions keep no
 * state between calls; ShownMonth holds cells filled in beforehand, and its DayAt only searches
 * them.
 */
#include "calendar/core/CalendarLayout.h"

#include "calendar/core/DateHelpers.h"
#include "calendar/core/NoteFlag.h"

#include <algorithm>

namespace vantory {
namespace {

// Grid positions that show their number in a year box besides day 1, the
// last day and today: the Sundays and Saturdays after the first row.
bool ChosenPosition(std::int32_t p) {
    // Seven positions make a row, so the first test picks 8, 15, 22, 29 and 36 in the Sunday
    // column and the second 14, 21, 28 and 35 in the Saturday column.
    return (p >= 8 && (p - 1) % 7 == 0 && p <= 36) || (p >= 14 && p % 7 == 0 && p <= 35);
}

}  // namespace

MonthBoxes YearBoxes(std::int32_t anchorYear, std::int32_t anchorMonth) {
    std::int32_t year = anchorYear;
    std::int32_t month = anchorMonth - 2;
    // An anchor of January gives -1, which becomes November of the year before; February gives 0,
    // hence December.
    if (month < 1) {
        month += 12;
        --year;
    }
    MonthBoxes boxes;
    for (int b = 0; b < kMonthBoxCount; ++b) {
        const std::int32_t x = 10 + 120 * (b % 5);
        const std::int32_t y = 10 + 118 * (b / 5);
        boxes[static_cast<std::size_t>(b)] = {{x, y, x + 110, y + 110}, year, month,
                                              std::string(MonthName(month))};
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return boxes;
}

int MonthHitTest(const MonthBoxes& boxes, std::int32_t x, std::int32_t y) {
    int hit = 0;
    for (int b = 0; b < kMonthBoxCount; ++b)
        if (boxes[static_cast<std::size_t>(b)].rect.Contains(x, y)) hit = b + 1;
    return hit;
}

std::vector<DayCell> MonthGridCells(const GridVariant& v, std::int32_t x, std::int32_t y,
                                    std::int32_t year, std::int32_t month, const Date& today) {
    const std::int32_t c = FirstColumn(month, year);
    const std::int32_t n = DaysInMonth(month, year);
    const bool thisMonth = month == today.month && year == today.year;
    std::vector<DayCell> cells;
    cells.reserve(static_cast<std::size_t>(n));
    // Positions before day 1 get no cell. April 1998 starts on a Wednesday, so c is 3 and p runs
    // from 4 to 33; in a year box day 1 lands at x + 6 + 14 * 3 = x + 48, in the top row.
    for (std::int32_t p = c + 1; p <= c + n; ++p) {
        const std::int32_t d = p - c;
        const std::int32_t left = x + v.firstLeft + v.pitch * ((p - 1) % 7);
        const std::int32_t top = y + v.firstTop + v.pitch * ((p - 1) / 7);
        DayCell cell;
        cell.day = d;
        cell.rect = {left, top, left + v.cellSize, top + v.cellSize};
        cell.thisMonth = thisMonth;
        cell.today = thisMonth && d == today.day;
        cell.showsNumber = v.everyNumber || d == 1 || d == n || cell.today || ChosenPosition(p);
        cells.push_back(cell);
    }
    return cells;
}

std::int32_t TitleLeft(std::int32_t x, std::int32_t titleOffset, std::int32_t month) {
    const auto letters = static_cast<std::int32_t>(MonthName(month).size());
    return std::max(x, x + titleOffset - 3 * letters);
}

std::string MonthTitle(std::int32_t year, std::int32_t month) {
    return std::string(MonthName(month)) + " " + std::to_string(year);
}

std::vector<std::int32_t> MonthDotFlags(std::int32_t year, std::int32_t month,
                                        const CalendarNoteTable& table, std::int32_t count) {
    std::array<bool, 5> used{};
    const std::int32_t n = DaysInMonth(month, year);
    for (std::int32_t d = 1; d <= n; ++d) {
        // Only the date's last entry counts, so an earlier duplicate with another colour adds no
        // dot. The ShowsFlag test also keeps stray values from the file from indexing outside the
        // array.
        const std::int32_t flag = FlagForDate({year, month, d}, table, count);
        if (ShowsFlag(flag)) used[static_cast<std::size_t>(flag)] = true;
    }
    std::vector<std::int32_t> flags;
    for (std::int32_t f = 1; f <= 4; ++f)
        if (used[static_cast<std::size_t>(f)]) flags.push_back(f);
    return flags;
}

std::int32_t ShownMonth::DayAt(std::int32_t x, std::int32_t y) const {
    // The used test matters: an unfilled cell is all zeros and, with its edges included, would
    // claim the point (0, 0).
    for (std::int32_t d = 1; d <= 34; ++d)
        if (used[static_cast<std::size_t>(d)] && cells[static_cast<std::size_t>(d)].Contains(x, y)) return d;
    return 0;
}

}  // namespace vantory
