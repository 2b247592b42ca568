#pragma once

namespace tolvaren::platform {

/// A point in local time. Months and days count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;
};

/// The one wall clock of the project. Timings use `std::chrono::steady_clock` instead.
LocalTime localNow();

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
