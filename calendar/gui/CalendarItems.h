#pragma once
// The calendar window's drawing as accessible items: in the year view the
// fifteen month boxes, each with its days; in the month view the shown month
// with its days first, then the boxes it stands over. Every name says what is
// drawn ("Tuesday 22 December 2026, today, note with blue flag").
//
// Keys: box b is b (1..15), its day d is 100 b + d; the month view is
// kMonthViewKey, its day d kMonthViewKey + d.

#include "platform/DrawnAccessibility.h"

namespace vantory {

class TCalenderWindow;

class CalendarItems final : public platform::DrawnItemSource {
public:
    explicit CalendarItems(const TCalenderWindow& window) : window_(window) {}

    static constexpr int kMonthViewKey = 5000;
    static constexpr int BoxDayKey(int box, int day) { return 100 * box + day; }

    std::vector<int> Children(int key) const override;
    int Parent(int key) const override;
    platform::DrawnItemFace Face(int key) const override;
    int FocusItem() const override;

private:
    platform::DrawnItemFace DayFace(std::int32_t year, std::int32_t month, std::int32_t day, QRect cell,
                                    bool focusable) const;

    const TCalenderWindow& window_;
};

}  // namespace vantory
