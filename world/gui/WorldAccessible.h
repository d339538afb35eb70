#pragma once
// What a screen reader finds in the World Time View: the home time, the two
// day names, the hour scale, the notice, the home marker, the home pick's
// prompt while it runs, the zone grid while shown, and every city with its
// real local time and date from the time-zone database (which the drawing,
// a coarse model, never claims).

#include "platform/AccessibleItem.h"
#include "world/core/CityTable.h"

namespace vantory {

class TWorldWin;

class WorldAccessible final : public platform::DrawnWindowAccessible {
public:
    explicit WorldAccessible(TWorldWin* window);

    // Once per program: the factory that gives every view this interface.
    static void Install();

    enum Item {
        kHomeTime,
        kEarlierDay,
        kLaterDay,
        kHourScale,
        kNotice,
        kHomeMarker,
        kHomePick,
        kZoneGrid,
        kFirstCity,
    };
    static constexpr int kItems = kFirstCity + static_cast<int>(kCityLabels.size());

    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // After a redraw, a pick's step or a shown or hidden grid: what changed
    // goes out (the cities' times, changing every minute, are read on demand).
    void Refresh();
    // The home pick began: its prompt takes the focus.
    void PickBegan();

private:
    int ItemCount() const override { return kItems; }
    QString ItemText(int index, QAccessible::Text text) const override;
    QRect ItemRect(int index) const override;
    QAccessible::Role ItemRole(int index) const override;
    QAccessible::State ItemState(int index) const override;

    const TWorldWin& Window() const;
};

}  // namespace vantory
