#include "util/time/simple_time.h"

#include "platform/clock.h"
#include "util/text/conversions.h"
#include "util/text/pieces.h"
#include "util/time/tokens.h"

#include <cstdlib>

namespace zaro::util {

void SimpleTime::setNow()
{
    const tolvaren::platform::LocalTime now = tolvaren::platform::localNow();
    *this = {now.hour, now.minute, now.second, now.millisecond};
}

int SimpleTime::secondsOfDay(int hour, int minute, int second)
{
    const auto below = [](int value, int limit) { return value >= 0 && value < limit ? value : 0; };
    return below(hour, 24) * 3600 + below(minute, 60) * 60 + below(second, 60);
}

std::int64_t SimpleTime::millisecondsOfDay(int hour, int minute, int second, int millisecond)
{
    return std::int64_t{secondsOfDay(hour, minute, second)} * 1000 + millisecond;
}

SimpleTime SimpleTime::splitMilliseconds(std::int64_t milliseconds)
{
    const int count = milliseconds >= 0 && milliseconds < MillisecondsPerDay ? static_cast<int>(milliseconds) : 0;
    return {count / 3'600'000, count / 60'000 % 60, count / 1000 % 60, count % 1000};
}

SimpleTime SimpleTime::splitSeconds(int seconds)
{
    return splitMilliseconds(std::int64_t{seconds} * 1000);
}

int SimpleTime::add(int hour, int minute, int second, int millisecond)
{
    const std::int64_t total = millisecondsOfDay() + millisecondsOfDay(hour, minute, second, millisecond);
    setFromMilliseconds(total % MillisecondsPerDay);
    return static_cast<int>(total / MillisecondsPerDay);
}

int SimpleTime::subtract(int hour, int minute, int second, int millisecond)
{
    const std::int64_t distance = millisecondsOfDay() - millisecondsOfDay(hour, minute, second, millisecond);
    setFromMilliseconds(std::abs(distance) % MillisecondsPerDay);
    return static_cast<int>(distance / MillisecondsPerDay);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other)
{
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other)
{
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

std::string SimpleTime::format(std::string_view pattern) const
{
    const int clockHour = hour_ == 0 ? 12 : hour_ > 12 ? hour_ - 12 : hour_;
    return replaceTokens(pattern, {
                                      {"%r", "%I:%M:%S %p"},
                                      {"%R", "%H:%M"},
                                      {"%T", "%H:%M:%S"},
                                      {"%H", zeroFilled(hour_)},
                                      {"%I", zeroFilled(clockHour)},
                                      {"%M", zeroFilled(minute_)},
                                      {"%p", hour_ >= 0 && hour_ < 12 ? "am" : "pm"},
                                      {"%S", zeroFilled(second_)},
                                      {"%X", zeroFilled(millisecond_, 3)},
                                  });
}

void SimpleTime::parse(std::string_view text)
{
    std::string rest(text);
    const int second = fromString<int>(cutAfterLast(rest, timeSeparator));
    const int minute = fromString<int>(cutAfterLast(rest, timeSeparator));
    *this = {fromString<int>(cutLastChars(rest, 2)), minute, second};
}

} // namespace zaro::util
