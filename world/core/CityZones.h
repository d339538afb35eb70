#pragma once
// The time zone of each city of the labels table, as the time-zone database
// (IANA) names it: the real local time and date that the view offers beside
// its drawn model (tool tips, screen readers). Same order as kCityLabels.

#include "world/core/CityTable.h"

#include <array>
#include <string_view>

namespace vantory {

struct CityZone {
    std::string_view name;  // as in kCityLabels
    std::string_view zone;  // IANA time-zone id
};

inline constexpr std::array<CityZone, kCityLabels.size()> kCityZones{{
    {"Casablanca", "Africa/Casablanca"},
    {"London", "Europe/London"},
    {"Moscow", "Europe/Moscow"},
    {"New York", "America/New_York"},
    {"Tokyo", "Asia/Tokyo"},
    {"Beijing", "Asia/Shanghai"},
    {"Hong Kong", "Asia/Hong_Kong"},
    {"Sydney", "Australia/Sydney"},
    {"Lima", "America/Lima"},
    {"Cape Town", "Africa/Johannesburg"},
    {"Beunos Aires", "America/Argentina/Buenos_Aires"},
    {"San Francisco", "America/Los_Angeles"},
    {"Vancouver", "America/Vancouver"},
    {"Chicago", "America/Chicago"},
}};

namespace detail {
constexpr bool ZonesFollowTheLabels() {
    for (std::size_t i = 0; i < kCityLabels.size(); ++i)
        if (kCityZones[i].name != kCityLabels[i].name) return false;
    return true;
}
}  // namespace detail
static_assert(detail::ZonesFollowTheLabels(), "kCityZones must list the cities of kCityLabels in their order");

}  // namespace vantory
