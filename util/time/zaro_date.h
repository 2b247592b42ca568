#pragma once

#include "util/time/simple_date.h"
#include "util/time/simple_time.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaro::util {

/// The distance between two points in time; the sign stands apart from the amounts.
struct ZaroDateDuration {
    bool nonNegative = true;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    bool operator==(const ZaroDateDuration&) const = default;
};

/// A date with a time of day.
class ZaroDate : public SimpleDate, public SimpleTime {
public:
    /// Now, in local time.
    ZaroDate();
    ZaroDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}
    /// Reads "d.m.y" or "d.m.y h:m:s". Throws `boost::bad_lexical_cast`.
    explicit ZaroDate(std::string_view text);

    std::int64_t totalMilliseconds() const;
    /// This minus the other.
    ZaroDateDuration difference(const ZaroDate& other) const;

    /// `SimpleTime::add`, then `addDate` with the days carried.
    void add(int year, int month, int day, int hour, int minute, int second, int millisecond);
    /// `SimpleTime::subtract`, then `subtractDate`.
    void subtract(int year, int month, int day, int hour, int minute, int second, int millisecond);

    ZaroDate& operator+=(int days);
    ZaroDate& operator-=(int days);
    ZaroDate operator+(int days) const { return ZaroDate(*this) += days; }
    ZaroDate operator-(int days) const { return ZaroDate(*this) -= days; }

    bool operator==(const ZaroDate& other) const { return totalMilliseconds() == other.totalMilliseconds(); }
    std::strong_ordering operator<=>(const ZaroDate& other) const
    {
        return totalMilliseconds() <=> other.totalMilliseconds();
    }

    /// Replaces the tokens of time and date, and %c by `toString`.
    std::string format(std::string_view pattern) const;
    /// "hh:mm:ss dd.mm.yyyy"
    std::string toString() const;
};

/// Reads "YYYYMMDDhhmmss" as far as it goes; the fields not reached become 0.
/// False only for a blank text, which leaves the target as it is.
bool parseZaroDate(std::string_view text, ZaroDate& target);

/// Whether the text is exactly "YYYYMMDDhhmmss", with a day and a time that exist.
bool isTimeStamp(std::string_view text);

} // namespace zaro::util
