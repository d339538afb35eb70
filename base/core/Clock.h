#pragma once
// The PC's local date and time, read through one seam so that logic and
// windows can be tested on a chosen day and second. Logic never reads the
// wall clock directly: it asks Now().

#include <cstdint>

namespace vantory {

struct LocalTime {
    std::int32_t year = 0;    // full year, e.g. 1998
    std::int32_t month = 0;   // 1..12
    std::int32_t day = 0;     // 1..31
    std::int32_t hour = 0;    // 0..23
    std::int32_t minute = 0;  // 0..59
    std::int32_t second = 0;  // 0..59
    std::int32_t weekday = 0; // 0 Sunday .. 6 Saturday
    std::int64_t epochSeconds = 0;  // whole seconds since 1970-01-01 UTC
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

// The clock in use: the system's local clock unless a test installed another.
const Clock& CurrentClock();
inline LocalTime Now() { return CurrentClock().Now(); }

// A clock that always answers the same moment, settable by tests.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime t) : time_(t) {}
    LocalTime Now() const override { return time_; }
    void Set(LocalTime t) { time_ = t; }

private:
    LocalTime time_;
};

// Installs a clock for the lifetime of this object (tests only).
class ScopedClock {
public:
    explicit ScopedClock(const Clock& replacement);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};

// Builds a LocalTime for a calendar moment (weekday and epochSeconds filled
// in as the local time zone gives them). For tests and fixed clocks.
LocalTime MakeLocalTime(std::int32_t year, std::int32_t month, std::int32_t day,
                        std::int32_t hour = 12, std::int32_t minute = 0, std::int32_t second = 0);

}  // namespace vantory
