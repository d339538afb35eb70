#pragma once
// The World Time View's drawing as accessible items: the home time, the two
// day names, the hour scale, the notice, the home marker, the home pick's
// prompt while it runs, the zone grid while shown, and every city with its
// real local time and date from the time-zone database (which the drawing,
// a coarse model, never claims).

#include "platform/DrawnAccessibility.h"
#include "world/core/CityTable.h"

#include <array>

namespace vantory {

class TWorldWin;

class WorldItems final : public platform::DrawnItemSource {
public:
    explicit WorldItems(const TWorldWin& window) : window_(window) {}

    enum Key {
        kHomeTime = 1,
        kEarlierDay,
        kLaterDay,
        kHourScale,
        kNotice,
        kHomeMarker,
        kHomePick,
        kZoneGrid,
        kFirstCity,
    };
    static constexpr int CityKey(std::size_t city) { return kFirstCity + static_cast<int>(city); }

    std::vector<int> Children(int key) const override;
    int Parent(int) const override { return 0; }
    platform::DrawnItemFace Face(int key) const override;
    int FocusItem() const override;

    // The drawn texts whose names changed since the last call (a redraw
    // moves the time on; the cities' times are read on demand).
    std::vector<int> ChangedTexts();

private:
    const TWorldWin& window_;
    std::array<QString, kHomeMarker> said_;  // by key, the texts as last told
};

}  // namespace vantory
