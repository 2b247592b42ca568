/*
 * Turns the text of a date range into two normalised dates and tests periods for overlap. Parsing
 * first cuts the text in two, then works out a year for each end, and last normalises each end
 * with its own year. The years must come first, because an end without a year can only be
 * completed once it is known whether the range crosses New Year.
 */
#include "rules/runtime/dates/datum_bereich.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

DatumsWert normalisiert(std::string_view wert, std::string_view format, bool mitAngleichen, int jahr)
{
    DatumsWert datum{std::string(wert), std::string(format)};
    normalisiereDatumsWert(datum, format, mitAngleichen, jahr);
    return datum;
}

} // namespace

Enden<std::string_view> teileBereich(std::string_view wert, std::string_view trenner)
{
    // With an empty separator, "01013112" is cut at 8 / 2 = 4 into "0101" and "3112".
    const std::size_t position = trenner.empty() ? wert.size() / 2 : wert.find(trenner);
    if (position == std::string_view::npos) {
        return {wert, {}};
    }
    return {wert.substr(0, position), wert.substr(position + trenner.size())};
}

Enden<int> pruefeDatumsFormat(Enden<std::string_view> teile, std::string_view format, BereichsOption option, int jahr,
                              bool mitAngleichen)
{
    // Both ends get the same leap year, so day and month decide the comparison and 29 February can
    // be parsed.
    const auto parse = [&](std::string_view teil) {
        return parseDatumStreng(normalisiert(teil, format, mitAngleichen, Schaltjahr));
    };
    // `GleichesJahr` short-circuits before anything is parsed, so malformed ends do not throw
    // here.
    if (option == BereichsOption::GleichesJahr || parse(teile.anfang) <= parse(teile.ende)) {
        return {jahr, jahr};
    }
    // For November to February and the year 2024, `EndeImFolgejahr` gives 2024 and 2025,
    // `AnfangImVorjahr` 2023 and 2024.
    return {option == BereichsOption::AnfangImVorjahr ? jahr - 1 : jahr,
            option == BereichsOption::EndeImFolgejahr ? jahr + 1 : jahr};
}

Enden<DatumsWert> parseDatumBereich(std::string_view wert, std::string_view trenner, std::string_view format,
                                    bool mitAngleichen, int jahr, BereichsOption option)
{
    const Enden<std::string_view> teile = teileBereich(wert, trenner);
    const Enden<int> jahre = pruefeDatumsFormat(teile, format, option, jahr, mitAngleichen);
    return {normalisiert(teile.anfang, format, mitAngleichen, jahre.anfang),
            normalisiert(teile.ende, format, mitAngleichen, jahre.ende)};
}

DatumBereich::DatumBereich(DatumZeit anfang, DatumZeit ende) : anfang_(anfang), ende_(ende)
{
    // Only empty dates are refused; a reversed range can be built and is reported by `istGueltig`.
    if (anfang.istLeer() || ende.istLeer()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const
{
    // Both ends count, so periods that share a single instant overlap.
    return istGueltig() && anderer.istGueltig() && ende_ >= anderer.anfang_ && anderer.ende_ >= anfang_;
}

bool DatumBereich::ueberschneidetEinen(std::span<const DatumBereich> andere) const
{
    return std::ranges::any_of(andere, [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

} // namespace dravikrules_39_0
