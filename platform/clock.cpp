#include "platform/clock.h"

#include <atomic>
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
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

FixedClock::FixedClock(const LocalTime& time) : time_(time), previous_(fixedTime.exchange(&time_)) {}

FixedClock::~FixedClock()
{
    fixedTime.store(previous_);
}

} // namespace tolvaren::platform
