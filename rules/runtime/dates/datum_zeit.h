#pragma once

#include "platform/clock.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace dravikrules_39_0 {

inline constexpr int ErstesJahr = 1400;
inline constexpr int LetztesJahr = 9999;

/// A point in local time within these years, or the empty date, which stands for "no valid date".
/// The empty date equals itself and sorts first.
class DatumZeit {
public:
    constexpr DatumZeit() = default;

    /// The empty date when a part is out of range.
    explicit DatumZeit(const tolvaren::platform::LocalTime& zeit);

    constexpr bool istLeer() const { return !zeit_; }

    /// Year, month, day, hour, minute and second. Throws `std::out_of_range` for the empty date.
    tolvaren::platform::LocalTime getTeile() const;

    /// Midnight of the same day.
    DatumZeit ohneZeit() const;

    /// The empty date when the result leaves the range of years.
    friend DatumZeit operator+(DatumZeit datum, std::chrono::microseconds dauer);

    /// Throws `std::out_of_range` when either is empty.
    friend std::chrono::microseconds operator-(DatumZeit a, DatumZeit b);

    friend bool operator==(const DatumZeit&, const DatumZeit&) = default;
    friend std::strong_ordering operator<=>(const DatumZeit& a, const DatumZeit& b) { return a.zeit_ <=> b.zeit_; }

private:
    using Zeit = std::chrono::local_time<std::chrono::microseconds>;

    Zeit getZeit() const;

    std::optional<Zeit> zeit_;
};

/// For the months 1 to 12.
int tageImMonat(int monat, int jahr);

/// Midnight of that day; empty when there is no such day.
DatumZeit datumAus(std::int64_t tag, std::int64_t monat, std::int64_t jahr);

/// That time on 1 January 1970; empty when there is no such time.
DatumZeit zeitAus(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);

/// The day of `datum` with the time of day of `zeit`; empty when either is.
DatumZeit verbindeDatumUndZeit(DatumZeit datum, DatumZeit zeit);

/// Midnight of the current local day.
DatumZeit heute();

/// Keeps the day of the month as far as the target month has it. Empty when the result leaves the range of years.
DatumZeit addiereMonate(DatumZeit datum, std::int64_t monate);

/// Unlike `addiereMonate`, this moves the last day of February to the last day of February.
DatumZeit addiereJahre(DatumZeit datum, std::int64_t jahre);

/// Whole years and months from `a` to `b`, negative when `b` is earlier. Neither may be empty.
int jahreZwischen(DatumZeit a, DatumZeit b);
int monateZwischen(DatumZeit a, DatumZeit b);

} // namespace dravikrules_39_0
