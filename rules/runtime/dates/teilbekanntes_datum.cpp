/*
 * Works on date texts in which some parts are unknown: finds a part by means of the format, reads
 * or replaces it, derives a sortable point in time, and checks which gaps a field allows. `finde`
 * is the base that reading and writing share. To parse such a text, a caller fills the unknown
 * parts, keeps the returned list and passes it on to restore them. The checks first sort day and
 * month into three kinds and then report the first rule broken.
 */
#include "rules/runtime/dates/teilbekanntes_datum.h"

#include "rules/runtime/values/strings.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

/// Later than any year that a declaration names.
constexpr int UnbekanntesJahr = 4000;

/// Where a part stands in a value.
struct Stelle {
    std::size_t anfang;
    std::size_t laenge;
};

std::optional<Stelle> finde(const DatumsWert& datum, DatumsTeil teil)
{
    if (!enthaeltZeichen(teil, datum.format)) {
        return std::nullopt;
    }
    const std::string trenner = trennzeichenDesFormats(datum.format);
    // Without a separator the part stands at the same place in value and format: in "ddMMyyyy" the
    // month starts at 2 and is 2 long.
    if (trenner.empty()) {
        const std::size_t anfang = datum.format.find(teil.buchstabe);
        // A start beyond the end would make `substr`, `compare` and `replace` throw. A start right
        // at the end is allowed and gives an empty text.
        if (anfang > datum.wert.size()) {
            return std::nullopt;
        }
        return Stelle{anfang, datum.format.rfind(teil.buchstabe) + 1 - anfang};
    }
    std::size_t anfang = 0;
    // Counting separators in the value lets parts differ in length from the format: in "1.12.2021"
    // the month is behind one separator, so it starts at 2 and is 2 long.
    for (std::size_t davor = teilIndex(datum.format, trenner.front(), teil); davor > 0; --davor) {
        anfang = datum.wert.find(trenner, anfang);
        if (anfang == std::string::npos) {
            return std::nullopt;
        }
        ++anfang;
    }
    // For the last part `find` gives `npos`, and the huge length left over is cut to the end of
    // the value by the string functions.
    return Stelle{anfang, datum.wert.find(trenner, anfang) - anfang};
}

/// How a value gives a day or a month.
enum class Angabe { Bekannt, Unbekannt, EinzelneNull };

Angabe angabeVon(const DatumsWert& datum, DatumsTeil teil)
{
    const std::string text = teilText(datum, teil);
    // A part that is absent has an empty text and so counts as `Bekannt`; the checks raise no
    // error for it.
    return text == teil.fuelltext ? Angabe::Unbekannt : text == "0" ? Angabe::EinzelneNull : Angabe::Bekannt;
}

using enum TeilbekanntFehler;

TeilbekanntFehler pruefeTagOptional(Angabe tag, Angabe monat, bool jahrUnbekannt)
{
    if (tag == Angabe::EinzelneNull) {
        return TagNullStattAngabe;
    }
    // The month is judged before the year, so "00.00.0000" reports `MonatFehlt` and not
    // `JahrFehlt`.
    if (monat != Angabe::Bekannt) {
        return monat == Angabe::Unbekannt ? MonatFehlt : MonatFehltEinstellig;
    }
    return jahrUnbekannt ? JahrFehlt : Keiner;
}

TeilbekanntFehler pruefeMonatOptional(Angabe tag, Angabe monat, bool jahrUnbekannt)
{
    if (tag == Angabe::EinzelneNull) {
        // The month decides what the day could have been: in "0.00.2021" just "00" would do, while
        // in "0.05.2021" a real day would do as well.
        return monat == Angabe::Unbekannt ? TagNullStattUnbekannt : TagNullStattAngabe;
    }
    if (monat == Angabe::EinzelneNull) {
        return tag == Angabe::Unbekannt ? MonatNullStattAngabe : MonatNullUnzulaessig;
    }
    // A single zero was dealt with above, so a day that is not unknown is a known one here:
    // "12.00.2021" ends in `TagOhneMonat`.
    if (monat == Angabe::Unbekannt && tag != Angabe::Unbekannt) {
        return TagOhneMonat;
    }
    return jahrUnbekannt ? JahrFehlt : Keiner;
}

TeilbekanntFehler pruefeJahrOptional(Angabe tag, Angabe monat, bool jahrUnbekannt)
{
    if (jahrUnbekannt && (monat == Angabe::Bekannt || tag == Angabe::Bekannt)) {
        return TagOderMonatOhneJahr;
    }
    // Must stand before the call below, which would answer `TagNullStattAngabe` for "0.0.2021".
    if (monat == Angabe::EinzelneNull && tag == Angabe::EinzelneNull) {
        return TagNullStattUnbekannt;
    }
    if (monat == Angabe::EinzelneNull && jahrUnbekannt) {
        return MonatNullStattUnbekannt;
    }
    // An unknown year is allowed here and its conflicts are settled above, hence `false`;
    // "00.00.0000" passes as `Keiner`.
    return pruefeMonatOptional(tag, monat, false);
}

} // namespace

DatumsTeil datumsTeilFuer(char kuerzel)
{
    switch (kuerzel) {
    case 'J': return TeilJahr;
    case 'M': return TeilMonat;
    case 'T': return TeilTag;
    default: throw std::runtime_error(std::string("Unerlaubte Eingabe ") + kuerzel);
    }
}

std::size_t teilIndex(std::string_view format, char trenner, DatumsTeil teil)
{
    if (!enthaeltZeichen(teil, format)) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + std::string(format) + ", " + trenner);
    }
    // In "dd.MM.yyyy" one separator precedes the first "M", so the month has index 1.
    return zaehleZeichen(format.substr(0, format.find(teil.buchstabe)), trenner);
}

std::string teilText(const DatumsWert& datum, DatumsTeil teil)
{
    const std::optional<Stelle> stelle = finde(datum, teil);
    return stelle ? datum.wert.substr(stelle->anfang, stelle->laenge) : std::string();
}

bool istUnbekannt(const DatumsWert& datum, DatumsTeil teil)
{
    return teilText(datum, teil) == teil.fuelltext;
}

bool istJahrUnbekannt(const DatumsWert& datum)
{
    return istUnbekannt(datum, TeilJahr);
}

bool setzeTeil(DatumsWert& datum, DatumsTeil teil, std::string_view text)
{
    const std::optional<Stelle> stelle = finde(datum, teil);
    // An equal text counts as no change, so `false` covers both a missing part and one that
    // already has this content.
    if (!stelle || datum.wert.compare(stelle->anfang, stelle->laenge, text) == 0) {
        return false;
    }
    datum.wert.replace(stelle->anfang, stelle->laenge, text);
    return true;
}

bool setzeWennUnbekannt(DatumsWert& datum, DatumsTeil teil, std::string_view text)
{
    return istUnbekannt(datum, teil) && setzeTeil(datum, teil, text);
}

std::vector<DatumsTeil> fuelleUnbekannteTeile(DatumsWert& datum)
{
    std::vector<DatumsTeil> gefuellt;
    for (const DatumsTeil teil : {TeilTag, TeilMonat, TeilJahr}) {
        // A leap year keeps "29.02.0000" a real date once it is filled.
        if (setzeWennUnbekannt(datum, teil, teil == TeilJahr ? std::to_string(Schaltjahr) : "01")) {
            gefuellt.push_back(teil);
        }
    }
    return gefuellt;
}

void stelleUnbekannteTeileWiederHer(DatumsWert& datum, std::span<const DatumsTeil> teile)
{
    for (const DatumsTeil teil : teile) {
        // Overwrites without looking at the present text, so the list must name just the parts
        // that were filled; a known part in it would be lost.
        setzeTeil(datum, teil, teil.fuelltext);
    }
}

void ergaenzeTeilbekannt(DatumsWert& datum, Ergaenzungsmodus modus)
{
    // The month must be set before the day, whose last value depends on it: "00.00.2021" becomes
    // "00.12.2021" and then "31.12.2021".
    setzeWennUnbekannt(datum, TeilMonat, monatFuerModus(modus));
    setzeWennUnbekannt(datum, TeilTag, modus == Ergaenzungsmodus::Ende ? letzterTagDesMonats(datum) : "01");
}

DatumZeit teilbekanntesDatum(const DatumsWert& datum)
{
    const std::optional<DatumsZahlen> zahlen = zerlegeDatum(datum.wert, datum.format);
    if (!zahlen || enthaeltZeichen(TeilStunde, datum.format)) {
        return parseDatumsWert(datum);
    }
    int unbekannte = 0;
    const auto zahlOder = [&](DatumsTeil teil, std::optional<int> zahl, int ersatz) {
        // A part that the format lacks counts as unknown, just like one written in zeros.
        if (zahl && !istUnbekannt(datum, teil)) {
            return *zahl;
        }
        ++unbekannte;
        return ersatz;
    };
    const int jahr = zahlOder(TeilJahr, zahlen->jahr, UnbekanntesJahr);
    const int monat = zahlOder(TeilMonat, zahlen->monat, 12);
    // Year and month must be settled by now, for they give the last day. A known day is kept:
    // "31.00.2021" stands for 31 December 2021.
    const DatumZeit tag = datumAus(zahlOder(TeilTag, zahlen->tag, tageImMonat(monat, jahr)), monat, jahr);
    if (tag.istLeer()) {
        throw std::out_of_range("Das Datum '" + datum.wert + "' gibt es nicht.");
    }
    // Fewer milliseconds are taken off the more is unknown. "00.12.2021" and "00.00.2021" both
    // fall on 31 December, at .997 and .998, so the vaguer one sorts later.
    return unbekannte == 0 ? tag : tag + (std::chrono::days(1) - std::chrono::milliseconds(4 - unbekannte));
}

TeilbekanntFehler pruefeTeilbekanntheit(const DatumsWert& datum, TeilBekanntArt art)
{
    const Angabe tag = angabeVon(datum, TeilTag);
    const Angabe monat = angabeVon(datum, TeilMonat);
    const bool jahrUnbekannt = istJahrUnbekannt(datum);
    switch (art) {
    case TeilBekanntArt::Bekannt: return Keiner;
    case TeilBekanntArt::TagOptional: return pruefeTagOptional(tag, monat, jahrUnbekannt);
    case TeilBekanntArt::MonatOptional: return pruefeMonatOptional(tag, monat, jahrUnbekannt);
    case TeilBekanntArt::JahrOptional: return pruefeJahrOptional(tag, monat, jahrUnbekannt);
    }
    // Reached when `art` holds a number that is none of the enumerators, for instance after a
    // cast.
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(art)));
}

} // namespace dravikrules_39_0
