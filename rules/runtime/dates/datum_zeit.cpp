/*
 * Does calendar arithmetic on local time points, with the empty date as the result when a
 * calculation has no valid date. Separate numbers enter through the `LocalTime` constructor and
 * durations through `operator+`, and these two places enforce the range of years. Month and year
 * steps take a date apart, rebuild the day with `datumAus` and then put the time of day back. The
 * differences in whole months and years are estimated from the parts and corrected by stepping
 * forward again.
 */
#include "rules/runtime/dates/datum_zeit.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

namespace chrono = std::chrono;
using tolvaren::platform::LocalTime;

constexpr chrono::local_days ErsterTag{chrono::year(ErstesJahr) / 1 / 1};
// Exclusive upper bound, so that the whole of 31 December 9999 stays in range.
constexpr chrono::local_days TagNachLetztem{chrono::year(LetztesJahr + 1) / 1 / 1};

/// Keeps a number that is far out of range from wrapping into range.
int begrenzt(std::int64_t zahl)
{
    // Far beyond any valid part, yet small enough for the month sums in `addiereMonate` to fit an
    // int. Without the clamp, 4294967297 could turn into 1 when narrowed and pass as a valid day.
    constexpr std::int64_t Grenze = 1'000'000;
    return static_cast<int>(std::clamp(zahl, -Grenze, Grenze));
}

bool liegtIn(int zahl, int von, int bis)
{
    return von <= zahl && zahl <= bis;
}

DatumZeit mitZeitVon(DatumZeit tag, DatumZeit zeit)
{
    // An empty `tag` gives the empty date, but an empty `zeit` makes the subtraction throw, so
    // callers rule that out first.
    return tag + (zeit - zeit.ohneZeit());
}

} // namespace

DatumZeit::DatumZeit(const LocalTime& zeit)
{
    // The month has to be tested before the day, since `tageImMonat` only works for 1 to 12. If
    // any test fails, `zeit_` stays unset.
    if (liegtIn(zeit.year, ErstesJahr, LetztesJahr) && liegtIn(zeit.month, 1, 12) &&
        liegtIn(zeit.day, 1, tageImMonat(zeit.month, zeit.year)) && liegtIn(zeit.hour, 0, 23) &&
        liegtIn(zeit.minute, 0, 59) && liegtIn(zeit.second, 0, 59)) {
        zeit_ = chrono::local_days(chrono::year(zeit.year) / zeit.month / zeit.day) + chrono::hours(zeit.hour) +
                chrono::minutes(zeit.minute) + chrono::seconds(zeit.second);
    }
}

DatumZeit::Zeit DatumZeit::getZeit() const
{
    if (!zeit_) {
        throw std::out_of_range("Das Datum ist leer.");
    }
    return *zeit_;
}

LocalTime DatumZeit::getTeile() const
{
    // Rounding down, not towards zero, keeps times before 1970 on their own day: 31 December 1969,
    // 18:00 would otherwise become 1 January 1970.
    const auto tag = chrono::floor<chrono::days>(getZeit());
    const chrono::year_month_day datum(tag);
    const chrono::hh_mm_ss uhrzeit(getZeit() - tag);
    return {
        .year = static_cast<int>(datum.year()),
        .month = static_cast<int>(static_cast<unsigned>(datum.month())),
        .day = static_cast<int>(static_cast<unsigned>(datum.day())),
        .hour = static_cast<int>(uhrzeit.hours().count()),
        .minute = static_cast<int>(uhrzeit.minutes().count()),
        .second = static_cast<int>(uhrzeit.seconds().count()),
    };
}

DatumZeit DatumZeit::ohneZeit() const
{
    DatumZeit tag;
    if (zeit_) {
        tag.zeit_ = chrono::floor<chrono::days>(*zeit_);
    }
    return tag;
}

DatumZeit operator+(DatumZeit datum, chrono::microseconds dauer)
{
    // Compares the duration with the distance to each bound instead of adding first, so a huge
    // duration cannot overflow. One hour added to 31 December 9999, 23:00 reaches the exclusive
    // bound and gives the empty date.
    if (!datum.zeit_ || dauer < ErsterTag - *datum.zeit_ || dauer >= TagNachLetztem - *datum.zeit_) {
        return {};
    }
    *datum.zeit_ += dauer;
    return datum;
}

chrono::microseconds operator-(DatumZeit a, DatumZeit b)
{
    return a.getZeit() - b.getZeit();
}

int tageImMonat(int monat, int jahr)
{
    return static_cast<int>(static_cast<unsigned>((chrono::year(jahr) / monat / chrono::last).day()));
}

DatumZeit datumAus(std::int64_t tag, std::int64_t monat, std::int64_t jahr)
{
    return DatumZeit({.year = begrenzt(jahr), .month = begrenzt(monat), .day = begrenzt(tag)});
}

DatumZeit zeitAus(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde)
{
    return DatumZeit({.hour = begrenzt(stunde), .minute = begrenzt(minute), .second = begrenzt(sekunde)});
}

DatumZeit verbindeDatumUndZeit(DatumZeit datum, DatumZeit zeit)
{
    // An empty time is returned early because `mitZeitVon` would throw on it; an empty date passes
    // through as empty.
    return zeit.istLeer() ? zeit : mitZeitVon(datum.ohneZeit(), zeit);
}

DatumZeit heute()
{
    const LocalTime jetzt = tolvaren::platform::localNow();
    return datumAus(jetzt.day, jetzt.month, jetzt.year);
}

DatumZeit addiereMonate(DatumZeit datum, std::int64_t monate)
{
    if (datum.istLeer()) {
        return datum;
    }
    const LocalTime start = datum.getTeile();
    // Counts months from year 0 with January as 0. For 31 January 2023 plus one month this is
    // 24277, which gives year 2023, remainder 1 and so February, where the day is cut to 28. The
    // floor of 0 avoids negative remainders and ends in year 0, which `datumAus` rejects.
    const int ziel = std::max(0, start.year * 12 + start.month - 1 + begrenzt(monate));
    const int jahr = ziel / 12;
    const int monat = ziel % 12 + 1;
    return mitZeitVon(datumAus(std::min(start.day, tageImMonat(monat, jahr)), monat, jahr), datum);
}

DatumZeit addiereJahre(DatumZeit datum, std::int64_t jahre)
{
    if (datum.istLeer()) {
        return datum;
    }
    const LocalTime start = datum.getTeile();
    const int jahr = start.year + begrenzt(jahre);
    // Only February changes its length between years, so this matters there alone: 29 February
    // 2024 plus one year is 28 February 2025, and 28 February 2023 plus one year is 29 February
    // 2024.
    const bool monatsletzter = start.day == tageImMonat(start.month, start.year);
    return mitZeitVon(datumAus(monatsletzter ? tageImMonat(start.month, jahr) : start.day, start.month, jahr), datum);
}

int jahreZwischen(DatumZeit a, DatumZeit b)
{
    // Swapping the arguments lets the rest assume that `a` is not later than `b`.
    if (b < a) {
        return -jahreZwischen(b, a);
    }
    const int jahre = b.getTeile().year - a.getTeile().year;
    // The plain difference is one too high when the anniversary is still ahead: 15 June 2000 to 14
    // June 2020 gives 20, then 19.
    return b < addiereJahre(a, jahre) ? jahre - 1 : jahre;
}

int monateZwischen(DatumZeit a, DatumZeit b)
{
    if (b < a) {
        return -monateZwischen(b, a);
    }
    const LocalTime von = a.getTeile();
    const LocalTime bis = b.getTeile();
    const int monate = (bis.year - von.year) * 12 + bis.month - von.month;
    // Uses the shortened day of `addiereMonate`, so 31 January to 28 February 2023 at the same
    // time of day counts as a full month.
    return b < addiereMonate(a, monate) ? monate - 1 : monate;
}

} // namespace dravikrules_39_0
