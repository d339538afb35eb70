#pragma once
// Fixed geometry of the World Time View, in pixels of the view's client area
// (origin top left, y downwards). Map x = view x - kMapLeft.

#include <cstdint>

namespace vantory {

inline constexpr std::int32_t kMapLeft = 25;
inline constexpr std::int32_t kMapWidth = 570;
inline constexpr std::int32_t kMapHeight = 300;
inline constexpr std::int32_t kHourWidth = 24;
inline constexpr std::int32_t kDayBandWidth = 285;
inline constexpr std::int32_t kViewWidth = 620;
inline constexpr std::int32_t kViewHeight = 345;

// The home marker is 21 x 21; homeX is its map x, homeY its view y.
inline constexpr std::int32_t kHomeMarkerSize = 21;

// Hour scale: each label's top-left is (tickX + kScaleTextDx, kScaleTextY); the
// tick runs from (tickX, kTickTop) to (tickX, kTickBottom), end point excluded.
inline constexpr std::int32_t kScaleTextDx = -6;
inline constexpr std::int32_t kScaleTextY = 312;
inline constexpr std::int32_t kTickTop = 302;
inline constexpr std::int32_t kTickBottom = 310;

struct TextColour {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    bool operator==(const TextColour&) const = default;
};

inline constexpr TextColour kWorldBlue {0, 0, 255};
inline constexpr TextColour kWorldBlack {0, 0, 0};
inline constexpr TextColour kWorldAqua {0, 255, 255};
inline constexpr TextColour kWorldWhite {255, 255, 255};

}  // namespace vantory
