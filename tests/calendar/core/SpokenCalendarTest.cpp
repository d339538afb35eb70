// The words for a day and a month box: each mark that the drawing shows, and
// nothing for what it does not (a flag value outside 1..4).
#include "calendar/core/SpokenCalendar.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(SpokenCalendar, DaysSayWhatTheirCellShows) {
    struct Case {
        Date date;
        bool today;
        std::int32_t flag;
        const char* words;
    };
    const Case cases[] = {
        {{2026, 12, 22}, true, 2, "Tuesday 22 December 2026, today, note with blue flag"},
        {{1998, 3, 5}, false, 1, "Thursday 5 March 1998, note with red flag"},
        {{2000, 2, 29}, true, 0, "Tuesday 29 February 2000, today"},
        {{1998, 3, 15}, false, 7, "Sunday 15 March 1998"},
        {{1998, 3, 16}, false, 4, "Monday 16 March 1998, note with purple flag"},
    };
    for (const Case& c : cases) EXPECT_EQ(SpokenDay(c.date, c.today, c.flag), c.words) << c.words;
}

TEST(SpokenCalendar, MonthMarksNameTheDotsInOrder) {
    EXPECT_EQ(SpokenMonthMarks(false, {}), "");
    EXPECT_EQ(SpokenMonthMarks(true, {}), "current month");
    EXPECT_EQ(SpokenMonthMarks(false, {3}), "green flag");
    EXPECT_EQ(SpokenMonthMarks(true, {1, 4}), "current month, red and purple flags");
    EXPECT_EQ(SpokenMonthMarks(false, {1, 2, 3, 4}), "red, blue, green and purple flags");
    EXPECT_EQ(FlagWords(99), "");
}

}  // namespace
}  // namespace vantory
