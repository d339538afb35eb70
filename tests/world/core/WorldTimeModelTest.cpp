/*
 * Checks the World Time View's numbers without a window. The home's x picks one of 24 map columns
 * of 24 pixels, and the hour at home places the rest: the dawn column, the 285-pixel day band, the
 * hour scale and the day names on both sides of midnight. Worked cases come first, then the edges
 * of the rules, and a sweep over homes and hours holds the parts to each other.
 */
#include "world/core/WorldTimeModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace vantory {
namespace {

// Searches by column because the scale isn't in column order: it begins with the home entry. The
// reference points into view.scale, so the view must outlive it.
const HourScaleEntry& EntryOfColumn(const WorldTimeView& view, std::int32_t column) {
    const auto it = std::find_if(view.scale.begin(), view.scale.end(),
                                 [column](const HourScaleEntry& e) { return e.column == column; });
    EXPECT_NE(it, view.scale.end()) << "column " << column;
    return *it;
}

// Home 200 is 210 pixels from the pick's left limit of -10: 8 columns of 24 and 18 over. With hour
// 10 in column 8, dawn at six lies four columns west, in column 4, and the band starts at 4 * 24 =
// 96.
TEST(WorldTimeModel, HomeAt200AtHalfPastTen) {
    const WorldTimeView view = ComputeWorldTime(200, MakeLocalTime(2026, 12, 22, 10, 30));
    EXPECT_EQ(view.home, (HomeColumn {8, 18}));
    EXPECT_EQ(view.dawnColumn, 4);
    EXPECT_EQ(view.dayBand, (std::vector<MapRange> {{96, 380}}));

    const HourScaleEntry& home = view.scale.front();
    EXPECT_EQ(home.column, 8);
    EXPECT_EQ(home.tickX, 223);
    EXPECT_EQ(home.label, (WorldText {"10", 217, 312, kWorldBlue}));
    EXPECT_TRUE(home.drawn);
    // Column 21 holds 10 + 21 - 8 = 23, the last hour of today; the three columns east of it
    // belong to tomorrow and are black.
    EXPECT_EQ(EntryOfColumn(view, 21).label, (WorldText {"23", 24 * 21 + 31 - 6, 312, kWorldBlue}));
    for (std::int32_t column = 22; column <= 24; ++column) {
        const HourScaleEntry& e = EntryOfColumn(view, column);
        EXPECT_EQ(e.hour, column - 22);
        EXPECT_EQ(e.label.colour, kWorldBlack);
        EXPECT_TRUE(e.drawn);
    }
    EXPECT_EQ(EntryOfColumn(view, 0).label.text, " 2");
    EXPECT_EQ(view.earlierDay, (WorldText {"Tuesday", 26, 325, kWorldBlue}));
    EXPECT_EQ(view.laterDay, (WorldText {"Wednesday", 535, 325, kWorldBlack}));
    EXPECT_EQ(view.clock, (WorldText {"10:30", 530, 272, kWorldAqua}));
}

// Hour 3 in column 21 puts midnight in column 18. Blue marks the earlier of the two days,
// whichever of them is the day at home, so here today is black.
TEST(WorldTimeModel, HomeAt500AtTenPastThreeSpansYesterdayAndToday) {
    const WorldTimeView view = ComputeWorldTime(500, MakeLocalTime(2026, 12, 22, 3, 10));
    EXPECT_EQ(view.home, (HomeColumn {21, 6}));
    EXPECT_EQ(view.dawnColumn, 0);
    EXPECT_EQ(view.dayBand, (std::vector<MapRange> {{0, 284}}));
    for (const HourScaleEntry& e : view.scale)
        EXPECT_EQ(e.label.colour, e.column < 18 ? kWorldBlue : kWorldBlack) << "column " << e.column;
    EXPECT_EQ(EntryOfColumn(view, 17).hour, 23);
    EXPECT_EQ(EntryOfColumn(view, 18).hour, 0);
    EXPECT_EQ(view.earlierDay.text, "Monday");
    EXPECT_EQ(view.laterDay.text, "Tuesday");
}

// The offset is the fraction of the quotient times 24, cut to a whole number. 210 / 24 is exactly
// 8.75 and gives 18, but 10 / 24 has no exact float, and home 0 lands on 9, not 10. Whole-number
// division would fail that row.
TEST(WorldTimeModel, SinglePrecisionQuotientPlacesTheHomeOffset) {
    struct Case {
        std::int32_t homeX;
        HomeColumn expected;
    };
    for (const Case& c : {Case {200, {8, 18}}, Case {500, {21, 6}}, Case {-10, {0, 0}},
                          Case {0, {0, 9}}, Case {-5, {0, 4}}, Case {15, {1, 0}}, Case {559, {23, 17}}})
        EXPECT_EQ(HomeColumnOf(c.homeX), c.expected) << "homeX " << c.homeX;
}

// The dawn column is home column + 6 - hour, brought into 0..23: 8 + 6 - 15 = -1 becomes 23. The
// band runs 285 pixels from dawn * 24, and what passes 569 goes on from 0.
TEST(WorldTimeModel, DayBandStartsAtTheDawnColumnAndWrapsPastTheRightEdge) {
    struct Case {
        std::int32_t homeX;
        std::int32_t hour;
        std::int32_t dawn;
        std::vector<MapRange> band;
    };
    const Case cases[] = {
        {200, 6, 8, {{192, 476}}},               // six at home: dawn in the home column
        {200, 3, 11, {{264, 548}}},              // last column that does not wrap
        {200, 2, 12, {{288, 569}, {0, 2}}},      // second piece 288 - 285 = 3 wide
        {200, 15, 23, {{552, 569}, {0, 266}}},
        {-10, 6, 0, {{0, 284}}},
        {559, 7, 22, {{528, 569}, {0, 242}}},
    };
    for (const Case& c : cases) {
        const WorldTimeView view = ComputeWorldTime(c.homeX, MakeLocalTime(2026, 6, 15, c.hour, 0));
        EXPECT_EQ(view.dawnColumn, c.dawn) << c.homeX << " at " << c.hour;
        EXPECT_EQ(view.dayBand, c.band) << c.homeX << " at " << c.hour;
    }
}

TEST(WorldTimeModel, LeftDayNameBeforeHomeMidnightIsTheWeekdayOfThePreviousDate) {
    struct Case {
        std::int32_t year, month;
        const char* earlier;
        const char* later;
    };
    const Case cases[] = {
        {2024, 3, "Thursday", "Friday"},   // 29 February of a leap year
        {2023, 3, "Tuesday", "Wednesday"}, // 28 February
        {2026, 1, "Wednesday", "Thursday"},// 31 December of the year before
        {2026, 5, "Thursday", "Friday"},   // 30 April
    };
    // The first of the month at 03:10 makes the previous date cross a month, and in January a
    // year.
    for (const Case& c : cases) {
        const WorldTimeView view = ComputeWorldTime(500, MakeLocalTime(c.year, c.month, 1, 3, 10));
        EXPECT_EQ(view.earlierDay.text, c.earlier) << c.year << "-" << c.month;
        EXPECT_EQ(view.laterDay.text, c.later) << c.year << "-" << c.month;
    }
}

// Every weekday on both sides of home midnight: home at 200 at 10:30 spans
// today and tomorrow, home at 500 at 03:10 yesterday and today.
TEST(WorldTimeModel, DayNamesOfEveryWeekdayAndItsNeighbours) {
    struct Case {
        std::int32_t day;  // of December 2026; the 21st is a Monday
        const char* yesterday;
        const char* today;
        const char* tomorrow;
    };
    const Case week[] = {
        {21, "Sunday", "Monday", "Tuesday"},       {22, "Monday", "Tuesday", "Wednesday"},
        {23, "Tuesday", "Wednesday", "Thursday"},  {24, "Wednesday", "Thursday", "Friday"},
        {25, "Thursday", "Friday", "Saturday"},    {26, "Friday", "Saturday", "Sunday"},
        {27, "Saturday", "Sunday", "Monday"},
    };
    for (const Case& c : week) {
        const WorldTimeView later = ComputeWorldTime(200, MakeLocalTime(2026, 12, c.day, 10, 30));
        EXPECT_EQ(later.earlierDay.text, c.today) << c.day;
        EXPECT_EQ(later.laterDay.text, c.tomorrow) << c.day;
        const WorldTimeView earlier = ComputeWorldTime(500, MakeLocalTime(2026, 12, c.day, 3, 10));
        EXPECT_EQ(earlier.earlierDay.text, c.yesterday) << c.day;
        EXPECT_EQ(earlier.laterDay.text, c.today) << c.day;
    }
}

// Half past ten shifts the ticks 12 pixels west, from 25 to 13 for the home entry. The entry stays
// in the scale with drawn false, and the next one, at 37, is shown.
TEST(WorldTimeModel, HomeEntryNearTheLeftEdgeFallsOffTheScale) {
    const WorldTimeView view = ComputeWorldTime(-10, MakeLocalTime(2026, 12, 22, 10, 30));
    EXPECT_EQ(view.scale.front().tickX, 13);
    EXPECT_FALSE(view.scale.front().drawn);
    EXPECT_EQ(view.scale[1].hour, 11);
    EXPECT_TRUE(view.scale[1].drawn);
}

// The scale's ends: east entries need 25 < X < 610, west entries X > 22.
TEST(WorldTimeModel, ScaleEntriesAreDrawnOnlyInsideTheScaleBounds) {
    struct Case {
        std::int32_t homeX, minute, column, tickX;
        bool drawn;
    };
    // Each tickX is 24 * column + 25 - S: column 24 with S -8 gives 576 + 25 + 8 = 609. The home
    // entry is held to the east bound, so 25 fails there though a westward entry passes at 23.
    const Case cases[] = {
        {14, 7, 0, 23, true},    // N 1, P 0, S 2: westward, just inside
        {14, 8, 0, 22, false},   // S 3
        {0, 3, 24, 609, true},   // N 0, P 9, S -8: eastward, just inside
        {0, 0, 24, 610, false},  // S -9
        {-10, 0, 0, 25, false},  // N 0, P 0, S 0: the home entry on the left bound
        {-10, 0, 1, 49, true},
    };
    for (const Case& c : cases) {
        const WorldTimeView view = ComputeWorldTime(c.homeX, MakeLocalTime(2026, 12, 22, 10, c.minute));
        const HourScaleEntry& e = EntryOfColumn(view, c.column);
        EXPECT_EQ(e.tickX, c.tickX) << c.homeX << " at :" << c.minute;
        EXPECT_EQ(e.drawn, c.drawn) << c.homeX << " at :" << c.minute;
    }
}

// Each coordinate is held on its own. ComputeWorldTime() applies the same limits to homeX, so
// values outside the pick's range count as the nearest limit.
TEST(WorldTimeModel, HostileHomeIsBroughtIntoThePickRange) {
    EXPECT_EQ(BringIntoPickRange({INT_MAX, INT_MIN}), (HomeLocation {559, -10}));
    EXPECT_EQ(BringIntoPickRange({-11, 285}), (HomeLocation {-10, 284}));
    EXPECT_EQ(BringIntoPickRange({250, 250}), (HomeLocation {250, 250}));
    for (const std::int32_t homeX : {INT_MIN, -1000, -11, 560, 1000000, INT_MAX}) {
        const WorldTimeView view = ComputeWorldTime(homeX, MakeLocalTime(2026, 12, 22, 10, 30));
        EXPECT_EQ(view.home, HomeColumnOf(homeX < 0 ? -10 : 559)) << homeX;
    }
}

// Over every home the pick can give and every hour: the dawn column shows six,
// the band covers 285 pixels of the map, and the scale covers columns 0..24
// once each with consecutive hours.
TEST(WorldTimeModel, EveryHomeAndHourGivesAConsistentView) {
    // Three homes past each limit check that the clamping holds here too.
    for (std::int32_t homeX = kHomeXMin - 3; homeX <= kHomeXMax + 3; ++homeX) {
        for (std::int32_t hour = 0; hour < 24; ++hour) {
            const WorldTimeView view = ComputeWorldTime(homeX, MakeLocalTime(2026, 12, 22, hour, 59));
            // The range is asserted before EntryOfColumn() looks the column up.
            ASSERT_GE(view.dawnColumn, 0);
            ASSERT_LE(view.dawnColumn, 23);
            ASSERT_EQ(EntryOfColumn(view, view.dawnColumn).hour, 6);
            std::int32_t width = 0;
            for (const MapRange& r : view.dayBand) {
                ASSERT_GE(r.first, 0);
                ASSERT_LT(r.last, kMapWidth);
                // Both first and last are inside the range, hence the + 1.
                width += r.last - r.first + 1;
            }
            ASSERT_EQ(width, kDayBandWidth);
            ASSERT_EQ(view.scale.size(), 25u);
            for (std::int32_t column = 1; column <= 24; ++column)
                ASSERT_EQ(EntryOfColumn(view, column).hour, (EntryOfColumn(view, column - 1).hour + 1) % 24);
        }
    }
}

}  // namespace
}  // namespace vantory
