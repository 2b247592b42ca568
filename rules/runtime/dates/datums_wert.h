#pragma once

#include "rules/runtime/dates/datum_zeit.h"
#include "rules/runtime/dates/datums_format.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// The text of a date with its format. Completing changes both in step.
struct DatumsWert {
    std::string wert;
    std::string format;

    bool operator==(const DatumsWert&) const = default;
};

/// The end of a period: the one at which a missing part is put, or the one that is taken from a range.
enum class Ergaenzungsmodus {
    Anfang = 0,
    Ende = 1,
};

bool istZerlegbar(const DatumsWert& datum);

/// Missing parts are those of 1 January 1970, 00:00:00. A value that does not fit its format gives the empty date;
/// one that fits but names no day of the calendar throws `std::out_of_range`.
DatumZeit parseDatumsWert(const DatumsWert& datum);

/// Throws `std::runtime_error` for a value that does not fit its format or has a part out of range.
DatumZeit parseDatumStreng(const DatumsWert& datum);

/// After `ergaenzeJahr`. The empty date on any failure.
DatumZeit parseMitJahr(DatumsWert datum, int jahr);

/// After `ergaenzeJahr` and `ergaenzeFehlendeTeile`. The empty date on any failure.
DatumZeit parseMitErgaenzung(DatumsWert datum, Ergaenzungsmodus modus, int jahr);

/// Appends the year, unless the format has a year or a time.
void ergaenzeJahr(DatumsWert& datum, int jahr);

/// Puts a missing month and day in front, unless the format has a time.
void ergaenzeFehlendeTeile(DatumsWert& datum, Ergaenzungsmodus modus);

/// When only one of value and format ends with the separator, the other gets it too.
void angleichen(DatumsWert& datum);

/// `angleichen` if asked for, then `ergaenzeJahr` if `format` needs a year.
void normalisiereDatumsWert(DatumsWert& datum, std::string_view format, bool mitAngleichen, int jahr);

/// "28" to "31"; "31" when the value names no month.
std::string letzterTagDesMonats(const DatumsWert& datum);

constexpr std::string_view monatFuerModus(Ergaenzungsmodus modus)
{
    return modus == Ergaenzungsmodus::Anfang ? "01" : "12";
}

} // namespace dravikrules_39_0
