#pragma once
// A calendar date as the notes file and the windows carry it: full year,
// month 1..12, day 1..31, always a valid Gregorian date.

#include <cstdint>

namespace vantory {

struct Date {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    bool operator==(const Date&) const = default;
};

}  // namespace vantory
