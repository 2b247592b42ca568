#pragma once

#include "rules/runtime/dates/datums_wert.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A partly known date writes its unknown parts as zeros: "00.05.2021".

namespace dravikrules_39_0 {

/// Up to which part a date may be unknown.
enum class TeilBekanntArt {
    Bekannt = 0,
    TagOptional = 1,
    MonatOptional = 2,
    JahrOptional = 3,
};

/// The numbers are those of the formal error texts.
enum class TeilbekanntFehler {
    Keiner = 0,
    MonatFehlt = 53,             ///< "00" where the month must be known.
    MonatFehltEinstellig = 54,   ///< "0" where the month must be known.
    JahrFehlt = 55,              ///< "0000" where the year must be known.
    TagOhneMonat = 56,           ///< A known day in an unknown month.
    MonatNullUnzulaessig = 57,   ///< "0" for the month of a known day.
    TagOderMonatOhneJahr = 58,   ///< A known day or month in an unknown year.
    MonatNullStattAngabe = 59,   ///< "0" where a month or "00" must stand.
    TagNullStattAngabe = 60,     ///< "0" where a day or "00" must stand.
    TagNullStattUnbekannt = 61,  ///< "0" where only "00" may stand.
    MonatNullStattUnbekannt = 62 ///< "0" where only "00" may stand.
};

/// For 'J', 'M' and 'T'. Throws `std::runtime_error` for any other character.
DatumsTeil datumsTeilFuer(char kuerzel);

/// Which piece of the format, split at the separator, is that part. Throws `std::runtime_error` when none is.
std::size_t teilIndex(std::string_view format, char trenner, DatumsTeil teil);

/// Empty when the format or the value lacks the part.
std::string teilText(const DatumsWert& datum, DatumsTeil teil);

bool istUnbekannt(const DatumsWert& datum, DatumsTeil teil);
bool istJahrUnbekannt(const DatumsWert& datum);

/// Both answer whether the value has changed.
bool setzeTeil(DatumsWert& datum, DatumsTeil teil, std::string_view text);
bool setzeWennUnbekannt(DatumsWert& datum, DatumsTeil teil, std::string_view text);

/// Takes the unknown parts from 1 January 2000, so that the value can be parsed, and answers which they were.
std::vector<DatumsTeil> fuelleUnbekannteTeile(DatumsWert& datum);
void stelleUnbekannteTeileWiederHer(DatumsWert& datum, std::span<const DatumsTeil> teile);

/// Puts an unknown month and day at the beginning or the end of their period.
void ergaenzeTeilbekannt(DatumsWert& datum, Ergaenzungsmodus modus);

/// A point in time that sorts a partly known date behind every date that it may stand for: the last possible day
/// (an unknown year is 4000), at 23:59:59.997, .998 or .999 for one, two or three unknown parts.
/// Fails as `parseDatumsWert` does.
DatumZeit teilbekanntesDatum(const DatumsWert& datum);

/// Throws `std::runtime_error` for an unknown kind.
TeilbekanntFehler pruefeTeilbekanntheit(const DatumsWert& datum, TeilBekanntArt art);

} // namespace dravikrules_39_0
