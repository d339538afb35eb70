/*
 * Holds the text of the clock lines to fixed moments: date, year and time for the three-line form,
 * hour and minute for the short one. Day and hour are padded with a space, minutes and seconds
 * with a zero.
 */
#include "world/core/ClockLines.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(ClockLines, DateAndTimeLines) {
    struct Case {
        LocalTime now;
        ClockLines expected;
    };
    const Case cases[] = {
        {MakeLocalTime(1998, 12, 1, 9, 5, 7), {"Tue Dec  1", "1998", " 9:05:07"}},
        {MakeLocalTime(2026, 12, 22, 14, 0, 0), {"Tue Dec 22", "2026", "14:00:00"}},
        {MakeLocalTime(2027, 1, 1, 0, 0, 9), {"Fri Jan  1", "2027", " 0:00:09"}},
        {MakeLocalTime(2024, 2, 29, 23, 59, 59), {"Thu Feb 29", "2024", "23:59:59"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockLinesOf(c.now), c.expected) << c.expected.time;
}

TEST(ClockLines, WorldViewClockText) {
    struct Case {
        std::int32_t hour, minute;
        const char* text;
    };
    const Case cases[] = {{0, 7, " 0:07"},   {0, 0, " 0:00"},   {9, 5, " 9:05"},
                          {14, 30, "14:30"}, {23, 59, "23:59"}, {12, 10, "12:10"}};
    for (const Case& c : cases) EXPECT_EQ(ClockText(c.hour, c.minute), c.text);
}

// 25 November 1998 was a Wednesday, so the name can only come from year, month and day, not from
// the weekday field.
TEST(ClockLines, WeekdayFieldLeftUnsetDoesNotChangeTheDate) {
    LocalTime now {};
    now.year = 1998;
    now.month = 11;
    now.day = 25;
    EXPECT_EQ(ClockLinesOf(now).date, "Wed Nov 25");
}

}  // namespace
}  // namespace vantory
