/*
 * Checks the calendar's date arithmetic against fixed tables: month lengths, weekdays, steps of a
 * day or a month, repair of impossible dates and the time left until midnight. Weekdays are
 * numbered from 1 for Monday to 7 for Sunday, while grid columns start at 0 for Sunday, so the two
 * must not be mixed. The step functions change the date they are given. The current date comes
 * through a replaceable clock and the midnight calculation takes its time as an argument, so no
 * result depends on the day the tests run.
 */
#include "calendar/core/DateHelpers.h"

#include "base/core/Clock.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(DateHelpersTest, LeapYearsAndMonthLengths) {
    struct Case {
        std::int32_t month, year, days;
    };
    // The February rows cover the century rule: 1900 and 2100 divide by 100 but not by 400 and
    // have 28 days, while 2000 and 2400 divide by 400 and have 29.
    const Case cases[] = {
        {2, 1999, 28}, {2, 2000, 29}, {2, 1900, 28},  {2, 1996, 29},  {2, 2100, 28},
        {2, 2400, 29}, {1, 1999, 31}, {4, 1999, 30},  {6, 1999, 30},  {7, 1999, 31},
        {8, 1999, 31}, {9, 1999, 30}, {11, 1999, 30}, {12, 1999, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days);
        if (c.month == 2) {
            EXPECT_EQ(IsLeapYear(c.year), c.days == 29);
        }
    }
}

TEST(DateHelpersTest, WeekdaysAndFirstColumns) {
    struct Case {
        Date date;
        std::int32_t weekday;
        std::string_view name;
    };
    const Case cases[] = {
        {{1998, 1, 1}, 4, "Thursday"},  {{1998, 2, 1}, 7, "Sunday"},
        {{1998, 3, 5}, 4, "Thursday"},  {{1999, 1, 1}, 5, "Friday"},
        {{2000, 2, 29}, 2, "Tuesday"},  {{1900, 1, 1}, 1, "Monday"},
        {{1600, 3, 1}, 3, "Wednesday"}, {{2026, 12, 26}, 6, "Saturday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        EXPECT_EQ(WeekdayOf(c.date), c.weekday);
        EXPECT_EQ(DayName(c.weekday), c.name);
    }
    // The column is the weekday with Sunday's 7 turned into 0: Thursday, 1 January 1998, stays 4
    // and Monday, 1 June 1998, stays 1. The arguments are month first, then year.
    EXPECT_EQ(FirstColumn(2, 1998), 0);  // 1 February 1998 is a Sunday
    EXPECT_EQ(FirstColumn(1, 1998), 4);
    EXPECT_EQ(FirstColumn(6, 1998), 1);  // a Monday
    // Numbers outside 1 to 7 give an empty name, unlike MonthName, which answers "December" for a
    // month it does not know.
    EXPECT_EQ(DayName(0), "");
    EXPECT_EQ(DayName(8), "");
}

TEST(DateHelpersTest, MonthNamesFallBackToDecember) {
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(11), "November");
    for (std::int32_t month : {12, 0, 13, -1}) EXPECT_EQ(MonthName(month), "December") << month;
}

TEST(DateHelpersTest, SingleSteps) {
    using Step = void (*)(Date&);
    struct Case {
        const char* step;
        Step apply;
        Date from, to;
    };
    // A month step keeps the day where it can: 30 April gives 30 May, not the 31st. A longer day
    // is cut to the new month's end, so 31 March gives 30 April. Into February, a 28th also lands
    // on the last day: 28 January 2000 gives 29 February, whereas 27 January 1999 stays on the
    // 27th.
    const Case cases[] = {
        {"day+", StepDayForward, {1999, 2, 28}, {1999, 3, 1}},
        {"day+", StepDayForward, {2000, 2, 28}, {2000, 2, 29}},
        {"day+", StepDayForward, {2000, 2, 29}, {2000, 3, 1}},
        {"day+", StepDayForward, {1999, 12, 31}, {2000, 1, 1}},
        {"day+", StepDayForward, {1998, 4, 30}, {1998, 5, 1}},
        {"day+", StepDayForward, {1998, 5, 30}, {1998, 5, 31}},
        {"day-", StepDayBack, {2000, 3, 1}, {2000, 2, 29}},
        {"day-", StepDayBack, {1900, 3, 1}, {1900, 2, 28}},
        {"day-", StepDayBack, {2000, 1, 1}, {1999, 12, 31}},
        {"day-", StepDayBack, {1998, 5, 1}, {1998, 4, 30}},
        {"month+", StepMonthForward, {1999, 1, 31}, {1999, 2, 28}},
        {"month+", StepMonthForward, {2000, 1, 30}, {2000, 2, 29}},
        {"month+", StepMonthForward, {2000, 1, 28}, {2000, 2, 29}},
        {"month+", StepMonthForward, {1999, 1, 27}, {1999, 2, 27}},
        {"month+", StepMonthForward, {1999, 3, 31}, {1999, 4, 30}},
        {"month+", StepMonthForward, {1999, 4, 30}, {1999, 5, 30}},
        {"month+", StepMonthForward, {1999, 12, 31}, {2000, 1, 31}},
        {"month-", StepMonthBack, {1999, 3, 31}, {1999, 2, 28}},
        {"month-", StepMonthBack, {1999, 5, 31}, {1999, 4, 30}},
        {"month-", StepMonthBack, {2000, 3, 28}, {2000, 2, 29}},
        {"month-", StepMonthBack, {1999, 1, 15}, {1998, 12, 15}},
        {"month-", StepMonthBack, {1999, 1, 31}, {1998, 12, 31}},
    };
    for (const Case& c : cases) {
        // Steps work in place, so a copy keeps `from` intact for the failure message.
        Date date = c.from;
        c.apply(date);
        EXPECT_EQ(date, c.to) << c.step << " from " << c.from.year << "-" << c.from.month << "-"
                              << c.from.day << " gave " << date.year << "-" << date.month << "-"
                              << date.day;
    }
}

TEST(DateHelpersTest, TodayIsTheClockSeamsDate) {
    // One second before midnight, so rounding up to the next day would show. The clock is declared
    // before the scope that installs it and is therefore destroyed after it.
    const FixedClock clock(MakeLocalTime(1998, 11, 25, 23, 59, 59));
    const ScopedClock scoped(clock);
    EXPECT_EQ(Today(), (Date{1998, 11, 25}));
}

TEST(DateHelpersTest, FittedDatesAndDateLines) {
    EXPECT_EQ(FittedDate({2001, 2, 29}), (Date{2001, 2, 28}));
    EXPECT_EQ(FittedDate({2000, 2, 29}), (Date{2000, 2, 29}));
    EXPECT_EQ(FittedDate({1999, 4, 31}), (Date{1999, 4, 30}));
    // Both parts are brought into range: month 13 becomes 12 and day 0 becomes 1. The rows above
    // cut the day to the month's length, as 29 February 2001 to the 28th.
    EXPECT_EQ(FittedDate({1999, 13, 0}), (Date{1999, 12, 1}));
    EXPECT_EQ(DateLine({1998, 3, 5}), "5 March 1998");
    EXPECT_EQ(DateLine({1999, 1, 1}), "1 January 1999");
}

TEST(DateHelpers, MillisecondsToMidnight) {
    struct Case {
        LocalTime now;
        std::int64_t ms;
    };
    // 23:59:30 leaves 30 seconds, or 30,000 ms. Exactly at midnight the answer is the whole coming
    // day, 24 * 3600 * 1000 = 86,400,000, and not 0.
    const Case cases[] = {
        {MakeLocalTime(1998, 3, 15, 23, 59, 30), 30'000},
        {MakeLocalTime(1998, 3, 15, 0, 0, 0), 86'400'000},
        {MakeLocalTime(1998, 12, 31, 23, 0, 0), 3'600'000},  // into the next year
        {MakeLocalTime(2000, 2, 28, 12, 0, 0), 43'200'000},  // to the leap day
    };
    for (const Case& c : cases) EXPECT_EQ(MillisecondsToMidnight(c.now), c.ms) << c.now.month << "/" << c.now.day;
}

}  // namespace
}  // namespace vantory
