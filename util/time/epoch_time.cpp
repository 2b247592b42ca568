/*
 * Splits a count of microseconds, from the clock or from a file time, into seconds and a
 * remainder.
 */
#include "util/time/epoch_time.h"

namespace zaro::util {
namespace {

EpochTime fromMicroseconds(std::int64_t count)
{
    constexpr std::int64_t PerSecond = 1'000'000;
    // Division rounds towards zero, so both parts of a time before 1970 are negative or zero:
    // -1'500'000 gives -1 and -500'000.
    return {.seconds = count / PerSecond, .microseconds = static_cast<int>(count % PerSecond)};
}

} // namespace

EpochTime currentEpochTime(tolvaren::platform::TimeZone* zone)
{
    if (zone != nullptr) {
        *zone = tolvaren::platform::localTimeZone();
    }
    return fromMicroseconds(tolvaren::platform::microsecondsSinceEpoch());
}

EpochTime epochTimeOf(std::uint64_t fileTime)
{
    constexpr std::uint64_t FileTimeOfEpoch = 116'444'736'000'000'000;
    // A file time before 1970 wraps around in the unsigned subtraction, and the cast makes it
    // negative.
    return fromMicroseconds(static_cast<std::int64_t>(fileTime - FileTimeOfEpoch) / 10);
}

} // namespace zaro::util
