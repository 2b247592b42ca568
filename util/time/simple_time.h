#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaro::util {

inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;
inline constexpr std::string_view timeSeparator = ":";

/// A time of day. Fields are stored unchecked; in sums an hour, minute or second out of range counts as 0.
class SimpleTime {
public:
    /// The current local time.
    SimpleTime() { setNow(); }
    SimpleTime(int hour, int minute, int second, int millisecond = 0)
        : hour_(hour), minute_(minute), second_(second), millisecond_(millisecond)
    {}

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }
    void setNow();

    static int secondsOfDay(int hour, int minute, int second);
    static std::int64_t millisecondsOfDay(int hour, int minute, int second, int millisecond);
    int secondsOfDay() const { return secondsOfDay(hour_, minute_, second_); }
    std::int64_t millisecondsOfDay() const { return millisecondsOfDay(hour_, minute_, second_, millisecond_); }

    /// Midnight for a count that lies outside one day.
    static SimpleTime splitMilliseconds(std::int64_t milliseconds);
    static SimpleTime splitSeconds(int seconds);
    void setFromMilliseconds(std::int64_t milliseconds) { *this = splitMilliseconds(milliseconds); }
    void setFromSeconds(int seconds) { *this = splitSeconds(seconds); }

    /// Wraps at midnight and returns the days carried.
    int add(int hour, int minute, int second, int millisecond);
    /// Becomes the distance between the two times: it does not wrap. Returns the signed whole days of the distance.
    int subtract(int hour, int minute, int second, int millisecond);

    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    bool operator==(const SimpleTime& other) const { return millisecondsOfDay() == other.millisecondsOfDay(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const
    {
        return millisecondsOfDay() <=> other.millisecondsOfDay();
    }

    /// Replaces %H, %I, %M, %p, %r, %R, %S and %T as `strftime` does, and %X by the milliseconds.
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("%T"); }

    /// Reads "h:m:s". Throws `boost::bad_lexical_cast` for a part that is missing or no number.
    void parse(std::string_view text);

private:
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int millisecond_ = 0;
};

} // namespace zaro::util
