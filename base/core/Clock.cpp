/*
 * Turns C library time into LocalTime and holds the pointer that selects the clock in use.
 */
#include "base/core/Clock.h"

#include <ctime>

namespace vantory {
namespace {

LocalTime FromTm(const std::tm& tm, std::time_t t) {
    LocalTime out;
    // tm counts years from 1900 and months from 0: 98 and 0 become 1998 and 1.
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.weekday = tm.tm_wday;
    out.epochSeconds = static_cast<std::int64_t>(t);
    return out;
}

class SystemClock final : public Clock {
public:
    LocalTime Now() const override {
        const std::time_t t = std::time(nullptr);
        std::tm tm {};
        localtime_r(&t, &tm);
        return FromTm(tm, t);
    }
};

const SystemClock systemClock;
const Clock* current = &systemClock;

}  // namespace

const Clock& CurrentClock() { return *current; }

// Only the address is kept, so the replacement must outlive this scope, and nested scopes must end
// in reverse order.
ScopedClock::ScopedClock(const Clock& replacement) : previous_(current) { current = &replacement; }
ScopedClock::~ScopedClock() { current = previous_; }

LocalTime MakeLocalTime(std::int32_t year, std::int32_t month, std::int32_t day,
                        std::int32_t hour, std::int32_t minute, std::int32_t second) {
    std::tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 leaves it to mktime whether summer time applies.
    tm.tm_isdst = -1;
    // mktime also normalises tm and sets the weekday, so 31 April comes back as 1 May.
    const std::time_t t = std::mktime(&tm);
    return FromTm(tm, t);
}

}  // namespace vantory
