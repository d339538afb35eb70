/*
 * Answers questions about a tree of accessible items from the window's present state, holding
 * nothing but a reference to it. Children hands out integer keys under the root, key 0; Parent and
 * Face take a key apart by its range to find the box or day it stands for, and FocusItem gives the
 * key that has the focus. Notes and today's date are asked of the window on each call, so the
 * names follow its current state.
 */
#include "calendar/gui/CalendarItems.h"

#include "calendar/core/DateHelpers.h"
#include "calendar/core/SpokenCalendar.h"
#include "calendar/gui/TCalenderWindow.h"

namespace vantory {
namespace {

// Right and bottom are taken as lying just past the cell, so plain differences give its size.
QRect ToQRect(const CellRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

QString Words(const std::string& text) { return QString::fromStdString(text); }

const QString kMonthViewHelp = QStringLiteral("Left button on day for notes. Right button to close.");

}  // namespace

// A day has no children, so its key gives an empty list.
std::vector<int> CalendarItems::Children(int key) const {
    std::vector<int> keys;
    if (key == 0) {
        if (window_.Mode() == TCalenderWindow::ViewMode::MonthView) keys.push_back(kMonthViewKey);
        for (int b = 1; b <= kMonthBoxCount; ++b) keys.push_back(b);
    } else if (key == kMonthViewKey) {
        const ShownMonth& shown = window_.Shown();
        for (int d = 1; d <= DaysInMonth(shown.month, shown.year); ++d) keys.push_back(kMonthViewKey + d);
    } else if (key >= 1 && key <= kMonthBoxCount) {
        const MonthBox& box = window_.Boxes()[static_cast<std::size_t>(key - 1)];
        for (int d = 1; d <= DaysInMonth(box.month, box.year); ++d) keys.push_back(BoxDayKey(key, d));
    }
    return keys;
}

// Day 7 of box 12 has key 1207, and 1207 / 100 gives 12 back. The highest box day key, 1531, stays
// below 5000, so the ranges cannot meet. Boxes and the month view itself belong to the root.
int CalendarItems::Parent(int key) const {
    if (key > kMonthViewKey) return kMonthViewKey;
    if (key >= 100 && key < kMonthViewKey) return key / 100;
    return 0;
}

platform::DrawnItemFace CalendarItems::DayFace(std::int32_t year, std::int32_t month, std::int32_t day, QRect cell,
                                               bool focusable) const {
    const Date date{year, month, day};
    const Date today = window_.TodayShown();
    const std::int32_t flag = FlagForDate(date, window_.Notes(), window_.NoteCount());
    return {QAccessible::ListItem, Words(SpokenDay(date, date == today, flag)), {}, cell, focusable};
}

platform::DrawnItemFace CalendarItems::Face(int key) const {
    const Date today = window_.TodayShown();
    if (key == kMonthViewKey) {
        const ShownMonth& shown = window_.Shown();
        return {QAccessible::List, Words(MonthTitle(shown.year, shown.month)), kMonthViewHelp,
                QRect(kMonthViewLeft, kMonthViewTop, kMonthViewGrid.width, kMonthViewGrid.height), false};
    }
    if (key > kMonthViewKey) {
        const ShownMonth& shown = window_.Shown();
        const int d = key - kMonthViewKey;
        // Cells are indexed by day number and recorded relative to the month image, so the view's
        // own position has to be added.
        const CellRect& c = shown.cells[static_cast<std::size_t>(d)];
        const QRect cell = ToQRect(c).translated(kMonthViewLeft, kMonthViewTop);
        return DayFace(shown.year, shown.month, d, cell, true);
    }
    // A box key and its day keys both lead to the box number: 12 stays 12, 1207 gives 12. Key 0
    // fails the range test and gets an empty face.
    const int b = key >= 100 ? key / 100 : key;
    if (b < 1 || b > kMonthBoxCount) return {};
    const MonthBox& box = window_.Boxes()[static_cast<std::size_t>(b - 1)];
    if (key >= 100) {
        const int d = key % 100;
        // The grid is laid out again at the box's corner to find the day's rectangle; a day with
        // no cell falls through to an empty face.
        for (const DayCell& cell : MonthGridCells(kYearBoxGrid, box.rect.left, box.rect.top, box.year, box.month, today))
            if (cell.day == d) return DayFace(box.year, box.month, d, ToQRect(cell.rect), false);
        return {};
    }
    const bool thisMonth = box.year == today.year && box.month == today.month;
    const std::string marks =
        SpokenMonthMarks(thisMonth, MonthDotFlags(box.year, box.month, window_.Notes(), window_.NoteCount()));
    return {QAccessible::List, Words(MonthTitle(box.year, box.month)), Words(marks), ToQRect(box.rect), true};
}

// Both results are keys that Face marks as focusable: a day of the month view, or else a box.
int CalendarItems::FocusItem() const {
    if (window_.Mode() == TCalenderWindow::ViewMode::MonthView) return kMonthViewKey + window_.FocusDay();
    return window_.FocusBox();
}

}  // namespace vantory
