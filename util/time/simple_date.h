#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaro::util {

inline constexpr std::string_view dateSeparator = ".";

/// A date of the Gregorian calendar. Fields are stored unchecked. Day number 1 is 1 January of the year 1.
/// A result that its type cannot hold throws `boost::numeric::bad_numeric_cast`.
class SimpleDate {
public:
    /// Today, in local time.
    SimpleDate() { setToday(); }
    SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }
    void setToday();

    static bool isLeapYear(int year);
    /// The whole year for a month beyond December.
    static int daysBeforeMonth(int month, int year);
    static std::int64_t dayNumber(int year, int month, int day);
    static std::int64_t milliseconds(int year, int month, int day);
    std::int64_t dayNumber() const { return dayNumber(year_, month_, day_); }
    std::int64_t milliseconds() const { return milliseconds(year_, month_, day_); }
    int dayOfYear() const;
    void setFromMilliseconds(std::int64_t milliseconds);

    void addDays(int days) { setFromDayNumber(dayNumber() + days); }
    void subtractDays(int days) { setFromDayNumber(dayNumber() - days); }
    /// A date as an operand stands for its day number.
    void addDate(int year, int month, int day) { setFromDayNumber(dayNumber() + dayNumber(year, month, day)); }
    void subtractDate(int year, int month, int day) { setFromDayNumber(dayNumber() - dayNumber(year, month, day)); }

    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const { return dayNumber() <=> other.dayNumber(); }

    /// Replaces %C, %d, %e, %m, %y and %Y as `strftime` does, %D by "dd.mm.yy" and %F by "dd.mm.yyyy".
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("%F"); }

    /// Reads "d.m.y". Throws `boost::bad_lexical_cast` for a part that is missing or no number.
    void parse(std::string_view text);

private:
    void setFromDayNumber(std::int64_t number);

    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

} // namespace zaro::util
