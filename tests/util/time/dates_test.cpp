/*
 * Covers dates, times of day and their combination, from reading the clock to measuring distances.
 * A fixed clock makes the formatting test repeatable, and a walk through the standard calendar
 * checks the day arithmetic. Fields are stored unchecked, so several tests state what out-of-range
 * values do: they survive until arithmetic normalises them, or overflow with an exception.
 */
#include "platform/clock.h"
#include "util/time/epoch_time.h"
#include "util/time/zaro_date.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

#include <chrono>

namespace zaro::util {
namespace {

TEST(ZaroDate, ReadsTheClockAndFormatsEveryToken)
{
    // Must be in place before now is built, since default construction reads the current time.
    const tolvaren::platform::FixedClock clock({2021, 7, 5, 15, 4, 9, 7});
    const ZaroDate now;
    EXPECT_EQ(now.format("%H %I %M %S %X %p|%r|%R|%T"), "15 03 04 09 007 pm|03:04:09 pm|15:04|15:04:09");
    EXPECT_EQ(now.format("%C %d %e %m %y %Y|%D|%F|%c|%q"),
              "20 05 5 07 21 2021|05.07.21|05.07.2021|15:04:09 05.07.2021|%q");
    EXPECT_EQ(now, ZaroDate(SimpleDate(), SimpleTime()));
}

TEST(SimpleTime, MorningRunsFromMidnightToNoon)
{
    EXPECT_EQ(SimpleTime(0, 30, 0).format("%I %p"), "12 am");
    EXPECT_EQ(SimpleTime(11, 59, 0).format("%I %p"), "11 am");
    EXPECT_EQ(SimpleTime(12, 0, 0).format("%I %p"), "12 pm");
    EXPECT_EQ(SimpleTime(-1, 0, 0).format("%p"), "pm"); // Fields are unchecked; only 0 to 11 are morning.
}

TEST(SimpleTime, AddingWrapsAndSubtractingGivesTheDistance)
{
    SimpleTime time(23, 0, 0);
    // Returns the days carried over: 23 + 2 hours is one day and 01:00.
    EXPECT_EQ(time.add(2, 0, 0, 0), 1);
    EXPECT_EQ(time.toString(), "01:00:00");
    // The distance has no sign: 01:00 and 03:30 are 02:30 apart.
    EXPECT_EQ((time - SimpleTime(3, 30, 0)).toString(), "02:30:00");
    // Hour 24 counts as 0, leaving 10 * 60 + 5.
    EXPECT_EQ(SimpleTime::secondsOfDay(24, 10, 5), 605);
    EXPECT_EQ(SimpleTime::splitSeconds(86400).toString(), "00:00:00");
}

TEST(SimpleDate, CountsDaysLikeTheStandardCalendar)
{
    using namespace std::chrono;
    // Day 1 is 1 January of year 1. The loop below compares single steps only, so this fixes the
    // absolute count.
    EXPECT_EQ(SimpleDate::dayNumber(2021, 1, 1), 737791);
    SimpleDate date(1, 1, 1);
    for (sys_days day = year(1) / 1 / 1; day < year(2401) / 1 / 1; day += days(1), date += 1) {
        const year_month_day expected(day);
        // Stops at the first mismatch, as one wrong day would shift all later ones.
        ASSERT_EQ(year(date.getYear()) / date.getMonth() / date.getDay(), expected);
    }
}

TEST(SimpleDate, SurvivesUncheckedFields)
{
    EXPECT_EQ(ZaroDate("1.99.2021").toString(), "00:00:00 01.99.2021");
    // Adding zero days still normalises: day 99 does not exist, but month 99 or day 1.99 is
    // resolved to 1 January 2022.
    EXPECT_EQ((ZaroDate("1.99.2021") + 0).format("%F"), "01.01.2022");
    EXPECT_THROW(SimpleDate(2'000'000'000, 1, 1).milliseconds(), boost::numeric::positive_overflow);
    // Nine million years are about 3.3 billion days, more than a 32-bit int holds.
    EXPECT_THROW(ZaroDate("1.1.9000000").difference(ZaroDate("1.1.1")), boost::numeric::positive_overflow);
}

TEST(ZaroDate, ReadsTextsAndTimeStamps)
{
    EXPECT_EQ(ZaroDate("15.7.2021 7:05:09").toString(), "07:05:09 15.07.2021");
    EXPECT_THROW(ZaroDate("2021-07-15"), boost::bad_lexical_cast);
    EXPECT_THROW(ZaroDate("15.7.2021 12:30"), boost::bad_lexical_cast);

    // A short stamp is read as far as it goes: "2021071" is year 2021, month 07, day 1. Text
    // without digits still succeeds with zeros; only the blank one fails.
    const std::tuple<std::string_view, bool, std::string_view> cases[] = {
        {"20210715093005", true, "09:30:05 15.07.2021"},
        {"2021071", true, "00:00:00 01.07.2021"},
        {"abc", true, "00:00:00 00.00.0000"},
        {" ", false, "01:02:03 04.05.2006"},
    };
    for (const auto& [stamp, read, expected] : cases) {
        // Starts from a distinct date, so an untouched result shows.
        ZaroDate date("4.5.2006 1:2:3");
        EXPECT_EQ(parseZaroDate(stamp, date), read);
        EXPECT_EQ(date.toString(), expected);
    }
}

TEST(ZaroDate, MeasuresDistancesToTheMillisecond)
{
    const ZaroDate early({2020, 2, 28}, {23, 0, 0, 0});
    const ZaroDate late({2020, 3, 1}, {1, 2, 3, 4});
    // 2020 is a leap year: one day leads to 29 February 23:00, and 2:02:03.004 more to 1 March.
    // The first field gives the direction.
    EXPECT_EQ(late.difference(early), (ZaroDateDuration{true, 1, 2, 2, 3, 4}));
    EXPECT_EQ(early.difference(late), (ZaroDateDuration{false, 1, 2, 2, 3, 4}));
    EXPECT_LT(late, ZaroDate({2020, 3, 1}, {1, 2, 3, 5}));

    ZaroDate sum = early;
    sum.add(1, 1, 1, 2, 2, 3, 4);
    EXPECT_EQ(sum, late);
}

TEST(EpochTime, CountsFrom1970)
{
    // The units are 100 nanoseconds: 25'000'079 of them are 2 seconds and 500'007 microseconds,
    // with the remainder dropped.
    EXPECT_EQ(epochTimeOf(116'444'736'000'000'000 + 25'000'079), (EpochTime{2, 500'007}));
    EXPECT_LT(std::abs(currentEpochTime().seconds - std::time(nullptr)), 60);
}

} // namespace
} // namespace zaro::util
