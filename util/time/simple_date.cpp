/*
 * Converts calendar dates to and from a running day number and reads and writes them as text. The
 * number follows the Gregorian leap years, with 1 January of year 1 as day 1. `dayNumber` is the
 * base of both directions: `milliseconds` scales its result, and `setFromDayNumber` tries years
 * and months against it. The operators only pass their operands on to the functions that add and
 * subtract.
 */
#include "util/time/simple_date.h"

#include "platform/clock.h"
#include "util/text/conversions.h"
#include "util/text/pieces.h"
#include "util/time/simple_time.h"
#include "util/time/tokens.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <limits>

namespace zaro::util {

void SimpleDate::setToday()
{
    // The clock is read once, so that year, month and day belong to the same moment even around
    // midnight.
    const tolvaren::platform::LocalTime now = tolvaren::platform::localNow();
    *this = {now.year, now.month, now.day};
}

bool SimpleDate::isLeapYear(int year)
{
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int SimpleDate::daysBeforeMonth(int month, int year)
{
    // The thirteenth entry lets month 13 stand for the end of the year. Months outside 1 to 13 are
    // clamped, which keeps the index within the table.
    static constexpr int DaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    return DaysBefore[std::clamp(month, 1, 13) - 1] + (month > 2 && isLeapYear(year) ? 1 : 0);
}

std::int64_t SimpleDate::dayNumber(int year, int month, int day)
{
    const std::int64_t past = std::int64_t{year} - 1;
    // For 1 January 1970 this is 1969 * 365 + 492 - 19 + 4 + 0 + 1 = 719'163.
    return past * 365 + past / 4 - past / 100 + past / 400 + daysBeforeMonth(month, year) + day;
}

std::int64_t SimpleDate::milliseconds(int year, int month, int day)
{
    // Leaves room to add any time of day, even one with an unchecked millisecond.
    constexpr std::int64_t MaxDays =
        (std::numeric_limits<std::int64_t>::max() - std::numeric_limits<int>::max()) / MillisecondsPerDay - 1;
    const std::int64_t days = dayNumber(year, month, day);
    // Checked before the multiplication, since overflow of a signed integer is undefined.
    if (days > MaxDays) {
        throw boost::numeric::positive_overflow();
    }
    if (days < -MaxDays) {
        throw boost::numeric::negative_overflow();
    }
    return days * MillisecondsPerDay;
}

int SimpleDate::dayOfYear() const
{
    // Added in 64 bits, so that a huge day makes numeric_cast throw instead of overflowing.
    return boost::numeric_cast<int>(std::int64_t{daysBeforeMonth(month_, year_)} + day_);
}

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds)
{
    setFromDayNumber(milliseconds / MillisecondsPerDay);
}

void SimpleDate::setFromDayNumber(std::int64_t number)
{
    constexpr std::int64_t DaysIn400Years = 146'097;
    // For day 719'163 the division gives 1969 and the guess is 1971. Its first day is 719'528,
    // which is too late, so the loop steps back once to 1970. A year that does not fit an int
    // throws.
    int year = boost::numeric_cast<int>(number * 400 / DaysIn400Years + 2); // Never too early, and seldom far off.
    // The lower limit keeps the decrement from overflowing.
    while (year > std::numeric_limits<int>::min() && dayNumber(year, 1, 1) > number) {
        --year;
    }
    // Steps back to the last month that starts no later than the number. Subtracting day 0 of that
    // month then makes its first day 1.
    int month = 12;
    while (month > 1 && dayNumber(year, month, 1) > number) {
        --month;
    }
    *this = {year, month, static_cast<int>(number - dayNumber(year, month, 0))};
}

SimpleDate& SimpleDate::operator+=(int days)
{
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days)
{
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other)
{
    addDate(other.year_, other.month_, other.day_);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other)
{
    subtractDate(other.year_, other.month_, other.day_);
    return *this;
}

std::string SimpleDate::format(std::string_view pattern) const
{
    // The texts for %D and %F consist of tokens again, which are listed below them. For 2024, %C
    // stands for 20 and %y for 24.
    return replaceTokens(pattern, {
                                      {"%D", "%d.%m.%y"},
                                      {"%F", "%d.%m.%Y"},
                                      {"%C", zeroFilled(year_ / 100)},
                                      {"%d", zeroFilled(day_)},
                                      {"%e", util::toString(day_)},
                                      {"%m", zeroFilled(month_)},
                                      {"%y", zeroFilled(year_ % 100)},
                                      {"%Y", zeroFilled(year_, 4)},
                                  });
}

void SimpleDate::parse(std::string_view text)
{
    std::string rest(text);
    // Each cut shortens `rest`, so the order of these statements is the order in the text: day,
    // month, and the year as what remains. The date is assigned last and keeps its old value if a
    // conversion throws.
    const int day = fromString<int>(cutBefore(rest, dateSeparator));
    const int month = fromString<int>(cutBefore(rest, dateSeparator));
    *this = {fromString<int>(rest), month, day};
}

} // namespace zaro::util
