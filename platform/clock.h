#pragma once

#include <cstdint>

namespace tolvaren::platform {

/// A point in local time. Months and days count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const LocalTime&) const = default;
};

/// The one wall clock of the project. Timings use `std::chrono::steady_clock` instead.
LocalTime localNow();

struct TimeZone {
    int minutesWest = 0; ///< Of UTC, in standard time.
    bool hasDaylightSaving = false;
};

TimeZone localTimeZone();

/// Since 1 January 1970 UTC; `FixedClock` does not change it.
std::int64_t microsecondsSinceEpoch();

/// The processor time that this process has used, in ticks.
std::int64_t processorTicks();

/// For tests: while it lives, `localNow` answers the given time on every thread.
class FixedClock {
public:
    explicit FixedClock(const LocalTime& time);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    LocalTime time_;
    const LocalTime* previous_;
};

} // namespace tolvaren::platform
