/*
 * Checks that a FixedClock sets what Now() returns while its ScopedClock lives, and that the
 * system's time is back afterwards.
 */
#include "base/core/Clock.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(Clock, FixedClockReplacesTheSystemClockForItsScope) {
    const LocalTime before = Now();
    {
        FixedClock fixed(MakeLocalTime(1998, 11, 25, 9, 5, 7));
        ScopedClock use(fixed);
        const LocalTime t = Now();
        EXPECT_EQ(t.year, 1998);
        EXPECT_EQ(t.month, 11);
        EXPECT_EQ(t.day, 25);
        EXPECT_EQ(t.hour, 9);
        EXPECT_EQ(t.minute, 5);
        EXPECT_EQ(t.second, 7);
        // Weekdays count from Sunday as 0.
        EXPECT_EQ(t.weekday, 3);  // a Wednesday
    }
    // Equal is allowed, as both readings may fall in one second.
    EXPECT_GE(Now().epochSeconds, before.epochSeconds);
    EXPECT_GT(Now().year, 2000);
}

}  // namespace
}  // namespace vantory
