// The city labels of the World Time View, row for row as the map shows them.
#include "world/core/CityTable.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantory {
namespace {

// The tables are compared index by index, so a row moved to another place fails even with its
// numbers right. Moscow's row has textX 351 and boxX 345; in the others the two are equal.
TEST(CityTable, FourteenLabelsInTheirDrawingOrderAtTheirPlaces) {
    struct Row {
        std::string_view name;
        std::int32_t textX, textY, boxX, boxWidth;
    };
    const Row expected[] = {
        {"Casablanca", 250, 135, 250, 50},    {"London", 300, 105, 300, 50},
        {"Moscow", 351, 100, 345, 50},        {"New York", 184, 130, 184, 80},
        {"Tokyo", 520, 140, 520, 50},         {"Beijing", 470, 130, 470, 60},
        {"Hong Kong", 475, 165, 475, 80},     {"Sydney", 535, 240, 535, 60},
        {"Lima", 170, 200, 170, 50},          {"Cape Town", 290, 237, 290, 80},
        {"Beunos Aires", 210, 235, 210, 100}, {"San Francisco", 70, 140, 70, 100},
        {"Vancouver", 65, 105, 65, 70},       {"Chicago", 140, 125, 140, 50},
    };
    // Must stop the test on a mismatch: the loop below runs to the size of kCityLabels and would
    // index past the end of expected if that table were longer.
    ASSERT_EQ(kCityLabels.size(), std::size(expected));
    for (std::size_t i = 0; i < kCityLabels.size(); ++i) {
        const CityLabel& city = kCityLabels[i];
        const Row& row = expected[i];
        EXPECT_EQ(city.name, row.name) << i;
        EXPECT_EQ(city.textX, row.textX) << row.name;
        EXPECT_EQ(city.textY, row.textY) << row.name;
        EXPECT_EQ(city.boxX, row.boxX) << row.name;
        EXPECT_EQ(city.boxWidth, row.boxWidth) << row.name;
    }
    // One height serves all the boxes, so Row has no column for it.
    EXPECT_EQ(kCityBoxHeight, 20);
}

}  // namespace
}  // namespace vantory
