#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace zaro::util {

/// The time since 1 January 1970 UTC.
struct EpochTime {
    std::int64_t seconds = 0;
    int microseconds = 0;

    bool operator==(const EpochTime&) const = default;
};

/// Now; `zone`, unless it is null, gets the local time zone.
EpochTime currentEpochTime(tolvaren::platform::TimeZone* zone = nullptr);

/// A file time counts units of 100 nanoseconds since 1 January 1601 UTC.
EpochTime epochTimeOf(std::uint64_t fileTime);

} // namespace zaro::util
