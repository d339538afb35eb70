#pragma once
// The two text lines of the little clock, from one reading of the local clock,
// and the world view's hour-and-minute clock text.

#include "base/core/Clock.h"

#include <cstdint>
#include <string>

namespace vantory {

struct ClockLines {
    std::string date;  // "Mon Dec  1": weekday, month, day padded with a space
    std::string year;  // "1998"
    std::string time;  // " 9:05:07", "14:30:00"
    bool operator==(const ClockLines&) const = default;
};

// Top-left corners in the clock's image.
inline constexpr std::int32_t kClockDateX = 19;
inline constexpr std::int32_t kClockYearX = 90;
inline constexpr std::int32_t kClockDateY = 42;
inline constexpr std::int32_t kClockTimeX = 5;
inline constexpr std::int32_t kClockTimeY = 5;

ClockLines ClockLinesOf(const LocalTime& now);

// Hour and minute as the world view shows them: " 9:05", "14:30", " 0:00".
std::string ClockText(std::int32_t hour, std::int32_t minute);

}  // namespace vantory
