#pragma once

#include "rules/runtime/dates/datum_zeit.h"
#include "rules/runtime/values/regex_pattern.h"

#include <optional>
#include <string>
#include <string_view>

// A date format is made of "dd", "MM", "yyyy", "HH", "mm" and "ss". A single "d" or "M" takes one or two digits,
// 'T' in quotes is a literal T, and every other character is a separator.

namespace dravikrules_39_0 {

/// A part of a date: its letter in a format, and how a value writes that the part is unknown.
struct DatumsTeil {
    char buchstabe;
    std::string_view fuelltext;

    bool operator==(const DatumsTeil&) const = default;
};

inline constexpr DatumsTeil TeilJahr{'y', "0000"};
inline constexpr DatumsTeil TeilMonat{'M', "00"};
inline constexpr DatumsTeil TeilTag{'d', "00"};
inline constexpr DatumsTeil TeilStunde{'H', "00"};

/// Stands in for a missing year where 29 February has to pass.
inline constexpr int Schaltjahr = 2000;

/// Whether the format has that part.
constexpr bool enthaeltZeichen(DatumsTeil teil, std::string_view format)
{
    return format.find(teil.buchstabe) != std::string_view::npos;
}

/// Whether the format has day and month, but no year.
bool brauchtJahresergaenzung(std::string_view format);

/// The first character that is not 'd', 'M' or 'y'; empty when there is none.
std::string trennzeichenDesFormats(std::string_view format);

/// All separators in their order: ".." for "dd.MM.yyyy".
std::string trennzeichenListe(std::string_view format);

/// The letters of the parts in their order: "dMy" for "dd.MM.yyyy".
std::string buchstabenFolge(std::string_view format);

std::string ohneFuehrendeNullen(std::string_view format);
std::string mitFuehrendenNullen(std::string_view format);

constexpr std::string_view monatsMuster(bool nullenOptional)
{
    return nullenOptional ? "M" : "MM";
}

constexpr std::string_view tagesMuster(bool nullenOptional)
{
    return nullenOptional ? "d" : "dd";
}

/// A pattern with one group for each part and each separator. The separator groups take any character.
RegexPattern musterFuerFormat(std::string_view format);

/// The numbers that a value gives for the parts of its format.
struct DatumsZahlen {
    std::optional<int> tag;
    std::optional<int> monat;
    std::optional<int> jahr;
    std::optional<int> stunde;
    std::optional<int> minute;
    std::optional<int> sekunde;
};

/// Nothing when the value does not fit the format. The numbers may still be out of range, as in "39.19.0000".
std::optional<DatumsZahlen> zerlegeDatum(std::string_view wert, std::string_view format);

/// Whether all numbers that are present lie in their ranges.
bool pruefeTeile(const DatumsZahlen& zahlen);

/// For formats of fixed width: checks day and month at their places and ignores the separators.
/// Here "yy" is a year too, the latest one that does not lie in the future.
bool istGueltigesDatum(std::string_view wert, std::string_view format);

/// Always writes two digits for day and month. Throws `std::out_of_range` for the empty date.
std::string formatiereDatum(DatumZeit datum, std::string_view format);

} // namespace dravikrules_39_0
