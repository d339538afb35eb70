#pragma once
// City labels of the World Time View, drawn in this order. Each name's top-left
// corner is at (textX, textY); after drawing, the view copies the refresh box
// (boxX, textY, boxWidth, kCityBoxHeight) to the screen.

#include <array>
#include <cstdint>
#include <string_view>

namespace vantory {

struct CityLabel {
    std::string_view name;
    std::int32_t textX;
    std::int32_t textY;
    std::int32_t boxX;
    std::int32_t boxWidth;
};

inline constexpr std::int32_t kCityBoxHeight = 20;

inline constexpr std::array<CityLabel, 14> kCityLabels {{
    {"Casablanca", 250, 135, 250, 50},
    {"London", 300, 105, 300, 50},
    {"Moscow", 351, 100, 345, 50},
    {"New York", 184, 130, 184, 80},
    {"Tokyo", 520, 140, 520, 50},
    {"Beijing", 470, 130, 470, 60},
    {"Hong Kong", 475, 165, 475, 80},
    {"Sydney", 535, 240, 535, 60},
    {"Lima", 170, 200, 170, 50},
    {"Cape Town", 290, 237, 290, 80},
    {"Beunos Aires", 210, 235, 210, 100},
    {"San Francisco", 70, 140, 70, 100},
    {"Vancouver", 65, 105, 65, 70},
    {"Chicago", 140, 125, 140, 50},
}};

}  // namespace vantory
