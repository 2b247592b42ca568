/*
 * Turns a date text and its format into a point in time, after completing the pair where parts are
 * missing. Each parser has `zerlegeDatum` split the text and `alsDatumZeit` build the date; they
 * differ in how they report failure. The completing functions rewrite value and format together,
 * so that the result still splits. A year goes in before month and day, because the last day of a
 * month depends on it.
 */
#include "rules/runtime/dates/datums_wert.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

/// What a value leaves out: 1 January 1970.
constexpr tolvaren::platform::LocalTime Vorgabe;

/// The time of day is not checked: hour 24 is midnight of the next day.
DatumZeit alsDatumZeit(const DatumsZahlen& zahlen)
{
    // "05.2021" read as "MM.yyyy" has no day and so becomes 1 May 2021.
    const DatumZeit tag = datumAus(zahlen.tag.value_or(Vorgabe.day), zahlen.monat.value_or(Vorgabe.month),
                                   zahlen.jahr.value_or(Vorgabe.year));
    return tag + (std::chrono::hours(zahlen.stunde.value_or(0)) + std::chrono::minutes(zahlen.minute.value_or(0)) +
                  std::chrono::seconds(zahlen.sekunde.value_or(0)));
}

DatumZeit parseOderLeer(const DatumsWert& datum)
{
    const std::optional<DatumsZahlen> zahlen = zerlegeDatum(datum.wert, datum.format);
    return zahlen ? alsDatumZeit(*zahlen) : DatumZeit();
}

} // namespace

bool istZerlegbar(const DatumsWert& datum)
{
    return zerlegeDatum(datum.wert, datum.format).has_value();
}

DatumZeit parseDatumsWert(const DatumsWert& datum)
{
    const DatumZeit ergebnis = parseOderLeer(datum);
    // An empty result has two causes. Splitting again tells them apart: text that does not fit is
    // returned as empty, while "31.02.2021" splits well but is no day, and throws.
    if (ergebnis.istLeer() && istZerlegbar(datum)) {
        throw std::out_of_range("Das Datum '" + datum.wert + "' gibt es nicht.");
    }
    return ergebnis;
}

DatumZeit parseDatumStreng(const DatumsWert& datum)
{
    const std::optional<DatumsZahlen> zahlen = zerlegeDatum(datum.wert, datum.format);
    if (!zahlen) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    const DatumZeit ergebnis = alsDatumZeit(*zahlen);
    // Both tests are needed: `alsDatumZeit` would carry an excess hour into the next day
    // unnoticed, and parts that are in range one by one may still form no date.
    if (!pruefeTeile(*zahlen) || ergebnis.istLeer()) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return ergebnis;
}

DatumZeit parseMitJahr(DatumsWert datum, int jahr)
{
    ergaenzeJahr(datum, jahr);
    return parseOderLeer(datum);
}

DatumZeit parseMitErgaenzung(DatumsWert datum, Ergaenzungsmodus modus, int jahr)
{
    ergaenzeJahr(datum, jahr);
    ergaenzeFehlendeTeile(datum, modus);
    return parseOderLeer(datum);
}

void ergaenzeJahr(DatumsWert& datum, int jahr)
{
    if (enthaeltZeichen(TeilJahr, datum.format) || enthaeltZeichen(TeilStunde, datum.format)) {
        return;
    }
    // "01.05" with "dd.MM" gains "." before the year. An empty separator counts as present, so
    // nothing is added.
    if (const std::string trenner = trennzeichenDesFormats(datum.format); !datum.format.ends_with(trenner)) {
        datum.wert += trenner;
        datum.format += trenner;
    }
    datum.wert += std::to_string(jahr);
    datum.format += "yyyy";
}

void ergaenzeFehlendeTeile(DatumsWert& datum, Ergaenzungsmodus modus)
{
    if (enthaeltZeichen(TeilStunde, datum.format)) {
        return;
    }
    const std::string trenner = trennzeichenDesFormats(datum.format);
    // The month goes first: the day must end up in front of it, and `letzterTagDesMonats` reads
    // it.
    if (!enthaeltZeichen(TeilMonat, datum.format)) {
        datum = {std::string(monatFuerModus(modus)) + trenner + datum.wert, "MM" + trenner + datum.format};
    }
    if (!enthaeltZeichen(TeilTag, datum.format)) {
        datum = {"01" + trenner + datum.wert, "dd" + trenner + datum.format};
        if (modus == Ergaenzungsmodus::Ende) {
            // The "01" above keeps value and format in step while the month is evaluated;
            // "01.02.2024" then becomes "29.02.2024".
            datum.wert.replace(0, 2, letzterTagDesMonats(datum));
        }
    }
}

void angleichen(DatumsWert& datum)
{
    const std::string trenner = trennzeichenDesFormats(datum.format);
    if (datum.wert.ends_with(trenner) != datum.format.ends_with(trenner)) {
        (datum.wert.ends_with(trenner) ? datum.format : datum.wert) += trenner;
    }
}

void normalisiereDatumsWert(DatumsWert& datum, std::string_view format, bool mitAngleichen, int jahr)
{
    const bool brauchtJahr = brauchtJahresergaenzung(format); // First, since it may be a view of `datum.format`.
    if (mitAngleichen) {
        // Must precede `ergaenzeJahr`, which looks at the end of the format alone: "01.05" with
        // "dd.MM." would otherwise become "01.052021".
        angleichen(datum);
    }
    if (brauchtJahr) {
        ergaenzeJahr(datum, jahr);
    }
}

std::string letzterTagDesMonats(const DatumsWert& datum)
{
    const DatumsZahlen zahlen = zerlegeDatum(datum.wert, datum.format).value_or(DatumsZahlen());
    // A month out of range falls back to January, hence 31 days. Without a year, 1970 counts, so
    // February has 28.
    const int monat = pruefeTeile({.monat = zahlen.monat}) ? zahlen.monat.value_or(Vorgabe.month) : Vorgabe.month;
    return std::to_string(tageImMonat(monat, zahlen.jahr.value_or(Vorgabe.year)));
}

} // namespace dravikrules_39_0
