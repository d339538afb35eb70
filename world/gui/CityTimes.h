#pragma once
// A city's real local time and date, from the time-zone database with its
// summer-time rules: what the view's tool tips and its accessible cities say.
// The drawn hour scale is the coarse model of 24 pixels an hour; this is not.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace vantory {

// "13:30, Wednesday 1 July 2026 (BST)" for city `index` of kCityLabels at
// the moment `epochSeconds`; "local time not known" when the zone is missing.
QString CityLocalTime(std::size_t index, std::int64_t epochSeconds);
// "London: 13:30, Wednesday 1 July 2026 (BST)".
QString CityWithLocalTime(std::size_t index, std::int64_t epochSeconds);

}  // namespace vantory
