/*
 * Works out what the world view shows for one home position and one clock reading: day band, hour
 * scale, two day names and clock text. The home x becomes a column and a pixel offset; the column
 * holds the local hour, and each column east or west of it is an hour later or earlier.
 * ComputeWorldTime runs the helpers in that order and keeps no state between calls.
 */
#include "world/core/WorldTimeModel.h"

#include "calendar/core/DateHelpers.h"

#include <algorithm>
#include <cstdio>

namespace vantory {
namespace {

constexpr std::int32_t kColumns = 24;
constexpr std::int32_t kDawnHour = 6;
constexpr std::int32_t kScaleRight = 610;
constexpr std::int32_t kWestScaleLeft = 22;
constexpr std::int32_t kDayNameY = 325;
constexpr std::int32_t kEarlierDayX = 26;
constexpr std::int32_t kLaterDayX = 535;
constexpr std::int32_t kClockX = 530;
constexpr std::int32_t kClockY = 272;

std::int32_t HourOfColumn(std::int32_t unwrapped) { return ((unwrapped % 24) + 24) % 24; }

// Columns 0 to 23 cover each hour once, so there is a single match. At 14 hours with home column
// 12, the second loop finds column 4.
std::int32_t DawnColumnOf(std::int32_t hour, std::int32_t homeColumn) {
    for (std::int32_t k = homeColumn; k < kColumns; ++k)
        if (HourOfColumn(hour + k - homeColumn) == kDawnHour) return k;
    for (std::int32_t k = homeColumn - 1; k >= 0; --k)
        if (HourOfColumn(hour + k - homeColumn) == kDawnHour) return k;
    return 0;  // unreachable while the home column is 0..23
}

// Range ends are inclusive. Column 12 starts at 288 and wraps: 288 to 569 and 0 to 2, together 285
// pixels.
std::vector<MapRange> DayBandFrom(std::int32_t dawnColumn) {
    const std::int32_t start = kHourWidth * dawnColumn;
    if (start <= kDayBandWidth) return {{start, start + kDayBandWidth - 1}};
    return {{start, kMapWidth - 1}, {0, start - kDayBandWidth - 1}};
}

HourScaleEntry ScaleEntry(std::int32_t k, bool eastward, std::int32_t shift, std::int32_t hour,
                          HomeColumn home) {
    HourScaleEntry entry;
    entry.column = k;
    const std::int32_t unwrapped = hour + k - home.column;
    entry.hour = HourOfColumn(unwrapped);
    entry.tickX = kHourWidth * k - shift + kMapLeft;
    entry.drawn = eastward ? (entry.tickX > kMapLeft && entry.tickX < kScaleRight)
                           : entry.tickX > kWestScaleLeft;
    // The earlier of the two days the scale spans is blue, the later black.
    const bool earlierDay = hour >= home.column ? unwrapped <= 23 : unwrapped < 0;
    char text[16];
    std::snprintf(text, sizeof text, "%2d", entry.hour);
    entry.label = {text, entry.tickX + kScaleTextDx, kScaleTextY, earlierDay ? kWorldBlue : kWorldBlack};
    return entry;
}

}  // namespace

HomeLocation BringIntoPickRange(HomeLocation home) {
    return {std::clamp(home.x, kHomeXMin, kHomeXMax), std::clamp(home.y, kHomeYMin, kHomeYMax)};
}

// For homeX 98, q is 4.5: column 4, offset 12. Float rounding shapes the result: homeX 87 gives
// offset 0, where integer division would leave 1.
HomeColumn HomeColumnOf(std::int32_t homeX) {
    const float q = static_cast<float>((homeX + 10) * (1.0 / 24));
    const auto n = static_cast<std::int32_t>(q);
    const float f = static_cast<float>(q - static_cast<float>(n));
    // The product is taken exactly (float times 24 fits a double).
    return {n, static_cast<std::int32_t>(static_cast<double>(f) * 24)};
}

WorldTimeView ComputeWorldTime(std::int32_t homeX, const LocalTime& now) {
    WorldTimeView view;
    view.home = HomeColumnOf(BringIntoPickRange({homeX, 0}).x);
    const HomeColumn home = view.home;
    view.dawnColumn = DawnColumnOf(now.hour, home.column);
    view.dayBand = DayBandFrom(view.dawnColumn);

    // An hour is 24 pixels, so the scale slides left 2 pixels every 5 minutes; multiplying first
    // keeps the fraction until the division.
    const std::int32_t shift = 2 * now.minute / 5 - home.offset;
    // Column 24 fills the right edge: with shift 0 its tick is at 601, inside the limit of 610.
    // Entries run from home eastward, then westward, so an index into scale is not a column.
    for (std::int32_t k = home.column; k <= kColumns; ++k)
        view.scale.push_back(ScaleEntry(k, true, shift, now.hour, home));
    for (std::int32_t k = home.column - 1; k >= 0; --k)
        view.scale.push_back(ScaleEntry(k, false, shift, now.hour, home));

    // Weekdays run 1 Monday .. 7 Sunday; the day after Sunday is Monday.
    const Date today = DateOf(now);
    const std::int32_t todayNumber = WeekdayOf(today);
    std::int32_t earlier = todayNumber;
    std::int32_t later = todayNumber % 7 + 1;
    // Must use the same test as ScaleEntry, or the day names would not match the label colours.
    if (now.hour < home.column) {
        Date yesterday = today;
        StepDayBack(yesterday);
        earlier = WeekdayOf(yesterday);
        later = todayNumber;
    }
    view.earlierDay = {std::string(DayName(earlier)), kEarlierDayX, kDayNameY, kWorldBlue};
    view.laterDay = {std::string(DayName(later)), kLaterDayX, kDayNameY, kWorldBlack};
    view.clock = {ClockText(now.hour, now.minute), kClockX, kClockY, kWorldAqua};
    return view;
}

}  // namespace vantory
