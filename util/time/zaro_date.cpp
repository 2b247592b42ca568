#include "util/time/zaro_date.h"

#include "platform/clock.h"
#include "util/text/numbers.h"
#include "util/text/pieces.h"
#include "util/text/strings.h"

#include <boost/numeric/conversion/cast.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zaro::util {
namespace {

ZaroDate fromLocalTime(const tolvaren::platform::LocalTime& time)
{
    return {{time.year, time.month, time.day}, {time.hour, time.minute, time.second, time.millisecond}};
}

} // namespace

// One reading of the clock, so that date and time agree at midnight.
ZaroDate::ZaroDate() : ZaroDate(fromLocalTime(tolvaren::platform::localNow())) {}

ZaroDate::ZaroDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0)
{
    const auto [date, time] = splitAt(" ", text);
    SimpleDate::parse(date);
    if (!time.empty()) {
        SimpleTime::parse(time);
    }
}

std::int64_t ZaroDate::totalMilliseconds() const
{
    return milliseconds() + millisecondsOfDay();
}

ZaroDateDuration ZaroDate::difference(const ZaroDate& other) const
{
    const int wholeDays = boost::numeric_cast<int>(dayNumber() - other.dayNumber());
    const std::int64_t distance = wholeDays * MillisecondsPerDay + millisecondsOfDay() - other.millisecondsOfDay();
    const SimpleTime rest = splitMilliseconds(std::abs(distance) % MillisecondsPerDay);
    return {.nonNegative = distance >= 0,
            .days = boost::numeric_cast<int>(std::abs(distance) / MillisecondsPerDay),
            .hours = rest.getHour(),
            .minutes = rest.getMinute(),
            .seconds = rest.getSecond(),
            .milliseconds = rest.getMillisecond()};
}

void ZaroDate::add(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    addDays(SimpleTime::add(hour, minute, second, millisecond));
    addDate(year, month, day);
}

void ZaroDate::subtract(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    addDays(SimpleTime::subtract(hour, minute, second, millisecond));
    subtractDate(year, month, day);
}

ZaroDate& ZaroDate::operator+=(int days)
{
    addDays(days);
    return *this;
}

ZaroDate& ZaroDate::operator-=(int days)
{
    subtractDays(days);
    return *this;
}

std::string ZaroDate::format(std::string_view pattern) const
{
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", "%T %F")));
}

std::string ZaroDate::toString() const
{
    return format("%c");
}

bool parseZaroDate(std::string_view text, ZaroDate& target)
{
    tolvaren::platform::LocalTime time{.year = 0, .month = 0, .day = 0};
    if (std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &time.year, &time.month, &time.day, &time.hour,
                    &time.minute, &time.second) == EOF) {
        return false;
    }
    target = fromLocalTime(time);
    return true;
}

bool isTimeStamp(std::string_view text)
{
    constexpr std::string_view Form = "YYYYMMDDhhmmss";
    ZaroDate time({0, 0, 0}, {0, 0, 0});
    if (text.size() != Form.size() || !isAllDigits(text) || !parseZaroDate(text, time)) {
        return false;
    }
    const auto date = std::chrono::year(time.getYear()) / time.getMonth() / time.getDay();
    return date.ok() && time.getHour() < 24 && time.getMinute() < 60 && time.getSecond() < 60;
}

} // namespace zaro::util
