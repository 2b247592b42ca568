/*
 * Reads the wall clock, the time zone and the processor time, and lets a test pin the local time.
 * A FixedClock publishes a pointer to its own copy of the time, and localNow looks there before it
 * asks the system. Nested clocks must end in reverse order, because each puts back the pointer it
 * found.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace tolvaren::platform {
namespace {

constinit std::atomic<const LocalTime*> fixedTime = nullptr;

} // namespace

LocalTime localNow()
{
    if (const LocalTime* fixed = fixedTime.load()) {
        return *fixed;
    }
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The system counts years from 1900 and months from 0, so tm_year 125 with tm_mon 0 becomes
    // January 2025.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(now.tv_nsec / 1'000'000)};
}

TimeZone localTimeZone()
{
    // Computed once, so a later change of TZ has no effect.
    static const TimeZone zone = [] {
        ::tzset();
        return TimeZone{.minutesWest = static_cast<int>(::timezone / 60), .hasDaylightSaving = ::daylight != 0};
    }();
    return zone;
}

std::int64_t microsecondsSinceEpoch()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t processorTicks()
{
    return std::clock();
}

// The copy is complete before its address is published, because time_ is declared before
// previous_.
FixedClock::FixedClock(const LocalTime& time) : time_(time), previous_(fixedTime.exchange(&time_)) {}

FixedClock::~FixedClock()
{
    fixedTime.store(previous_);
}

} // namespace tolvaren::platform
