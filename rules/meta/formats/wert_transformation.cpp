/*
 * Turns a field's value into the form another field expects, by a conversion kind and the source
 * field's type. A caller looks up the transformation with getWertTransformation, then calls
 * wandle, which handles constants itself, rejects kinds missing from the type's list and passes
 * the rest to a converter function. Converters for numbers and dates rebuild the text, while the
 * others swap in a fixed text, cut, or hand the value through. The tables and lists here are
 * constants, so there is no shared mutable state and no order of calls beyond lookup before use.
 */
#include "rules/meta/formats/wert_transformation.h"

#include "rules/meta/formats/format_string.h"
#include "rules/meta/formats/format_zahl.h"
#include "rules/runtime/values/rational_number.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravikrules_39_0 {
namespace {

using enum Konvertierungsart;
using Feld = TransformationsFeld;

// Read in both directions, by parseKonvertierungsart and by getKonvertierungsartName. A new kind
// needs a row here, or both functions throw for it.
constexpr std::pair<Konvertierungsart, std::string_view> Namen[] = {
    {RUNDEN, "RUNDEN"},
    {AUFRUNDEN, "AUFRUNDEN"},
    {ABRUNDEN, "ABRUNDEN"},
    {TRUNCATE, "TRUNCATE"},
    {VORZEICHEN_WECHSEL, "VORZEICHEN_WECHSEL"},
    {AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {ABRUNDEN_UND_VORZEICHEN_WECHSEL, "ABRUNDEN_UND_VORZEICHEN_WECHSEL"},
    {RUNDEN_UND_VORZEICHEN_WECHSEL, "RUNDEN_UND_VORZEICHEN_WECHSEL"},
    {WERTE_ZUORDNUNG, "WERTE_ZUORDNUNG"},
    {FOLGE_JAHR, "FOLGE_JAHR"},
    {KONSTANTE_ZUORDNUNG, "KONSTANTE_ZUORDNUNG"},
    {NONE, "NONE"},
};

const std::string& textVon(const Feld& feld, std::string_view schluessel)
{
    // The cast needs the exact type: an entry that holds anything but a std::string throws
    // boost::bad_any_cast.
    return boost::any_cast<const std::string&>(feld.format.getWert(schluessel));
}

/// A text without a separator gets the given one.
std::string ergaenzeNachkommastellen(std::string text, int stellen, char trenner)
{
    // Without this exit, a target with no decimal places would turn "12" into "12,".
    if (stellen <= 0) {
        return text;
    }
    if (text.find_first_of(".,") == std::string::npos) {
        text += trenner;
    }
    // The max pads but does not cut. With two places "12,5" grows from 4 to 5 characters and
    // becomes "12,50", while "12,345" keeps its 6 because the separator at index 2 asks for just
    // 5.
    text.resize(std::max(text.size(), text.find_first_of(".,") + 1 + stellen), '0');
    return text;
}

/// In a target without fixed decimal places, the value keeps its own as far as the target has room.
std::string wechsleVorzeichen(std::string_view wert, char trenner, int stellen, int maxStellen)
{
    int genauigkeit = stellen;
    if (const std::size_t position = wert.find(trenner); stellen == 0 && position != std::string_view::npos) {
        // With "12,345" and room for two places the separator is at index 2, so the value has 6 -
        // 2 - 1 = 3 places and 2 are used. Without this step a target with no fixed places would
        // lose the decimals altogether.
        genauigkeit = static_cast<int>(std::min<std::size_t>(wert.size() - position - 1, maxStellen));
    }
    return entferneNachkommaNullen((-RationalNumber(wert)).toString(genauigkeit), stellen);
}

std::string transformiereZahl(std::string_view wert, const Konvertierung& konvertierung, const Feld& quelle,
                              const Feld& ziel)
{
    // A target whose format is not a FormatDefinitionZahl counts as having no decimal places at
    // all, neither fixed nor at most.
    const auto* zielFormat = dynamic_cast<const FormatDefinitionZahl*>(&ziel.format);
    const int stellen = zielFormat != nullptr ? zielFormat->getNachkommastellen() : 0;
    const int maxStellen = zielFormat != nullptr ? zielFormat->getMaxNachkommastellen() : 0;
    // Rounds first and multiplies by the sign afterwards, so the rounding direction applies to the
    // value as it came in and not to the negated one.
    const auto gerundet = [&](Rundungsart art, int vorzeichen) {
        return (RationalNumber(wert).runde(0, art) * vorzeichen).toString(stellen);
    };

    // Each conversion below writes a comma as separator, whatever source and target use. The last
    // line of the function swaps it for the target's own character, so a new case has to deliver a
    // comma too.
    std::string text;
    switch (konvertierung.art) {
    case RUNDEN: text = gerundet(Rundungsart::RUNDEN, 1); break;
    case AUFRUNDEN: text = gerundet(Rundungsart::AUFRUNDEN, 1); break;
    case ABRUNDEN: text = gerundet(Rundungsart::ABRUNDEN, 1); break;
    case RUNDEN_UND_VORZEICHEN_WECHSEL: text = gerundet(Rundungsart::RUNDEN, -1); break;
    case AUFRUNDEN_UND_VORZEICHEN_WECHSEL: text = gerundet(Rundungsart::AUFRUNDEN, -1); break;
    case ABRUNDEN_UND_VORZEICHEN_WECHSEL: text = gerundet(Rundungsart::ABRUNDEN, -1); break;
    case VORZEICHEN_WECHSEL: text = wechsleVorzeichen(wert, quelle.dezimalTrenner, stellen, maxStellen); break;
    // Reached through transformiere alone, since wandle returns the constant before it gets here.
    // On this path the constant still passes the negative test and the separator swap below.
    case KONSTANTE_ZUORDNUNG: text = konvertierung.parameter; break;
    // Works on the text without parsing it as a number, so existing digits stay as they are.
    // "12.5" from a field with a point and for a target with two places becomes "12,50".
    case NONE: text = ergaenzeNachkommastellen(ersetzeZeichen(wert, quelle.dezimalTrenner, ','), stellen, ','); break;
    // TRUNCATE, WERTE_ZUORDNUNG and FOLGE_JAHR end here. They are not in ZahlArten, so wandle has
    // already refused them and this guards direct calls of transformiere.
    default:
        throw std::runtime_error("Konvertierungsart '" + std::to_string(static_cast<int>(konvertierung.art)) +
                                 "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // Looks at the converted text, not the input: with a sign change "5" becomes "-5" and then
    // zero, while "-5" becomes "5" and stays. For a target with two places the zero is written
    // "0,00".
    if (konvertierung.negativZuNull && text.find('-') != std::string::npos) {
        text = ergaenzeNachkommastellen("0", stellen, ',');
    }
    return ersetzeZeichen(text, ',', ziel.dezimalTrenner);
}

/// The patterns are written with T, M and J. Throws `std::out_of_range` when the source lacks a part of the target.
std::string transformiereDatum(std::string_view wert, Konvertierungsart art, std::string_view von,
                               std::string_view nach)
{
    // The value is read by the positions of the source pattern: in "TT.MM.JJJJ" the M stands at
    // index 3, so "05.11.2023" yields "11". A part the target does not mention stays empty and is
    // not looked up, so the source may lack it.
    const auto teil = [&](char buchstabe, std::size_t laenge) {
        const bool gebraucht = nach.find(buchstabe) != std::string_view::npos;
        return std::string(gebraucht ? wert.substr(von.find(buchstabe), laenge) : "");
    };
    std::string tag = teil('T', 2);
    const std::string monat = teil('M', 2);
    std::string jahr = teil('J', 4);

    // The year stays as it is when the target shows none or when it is the fill text, which has no
    // following year to count to.
    if (art == FOLGE_JAHR && !jahr.empty() && jahr != TeilJahr.fuelltext) {
        const int bisher = alsGanzzahl(jahr).value();
        const bool schaltjahr = (bisher % 4 == 0 && bisher % 100 != 0) || bisher % 400 == 0;
        // The year after a leap year has no 29 February, so "29.02.2024" becomes "28.02.2025". The
        // test uses the old year and therefore has to come before the increment.
        if (schaltjahr && tag == "29" && monat == "02") {
            tag = "28";
        }
        jahr = std::to_string(bisher + 1);
    }
    // JJJJ has to be replaced before JJ, since JJ would otherwise match twice inside JJJJ and
    // write the short year two times.
    const std::string datum = ersetzeAlle(ersetzeAlle(ersetzeAlle(nach, "TT", tag), "MM", monat), "JJJJ", jahr);
    // The short year comes from the already advanced one, so 2024 under FOLGE_JAHR gives "25". An
    // empty year means that the target has no J, and substr(2) on it would throw.
    return jahr.empty() ? datum : ersetzeAlle(datum, "JJ", jahr.substr(2));
}

std::string transformiereDatum(std::string_view wert, const Konvertierung& konvertierung, const Feld& quelle,
                               const Feld& ziel)
{
    const std::string_view zieltyp = ziel.format.getFeldtyp();
    std::string_view nach;
    if (zieltyp == "Datum") {
        nach = textVon(ziel, "Format");
    } else if (zieltyp == "DATUM_MMJJ") {
        nach = "MM.JJ";
    } else if (zieltyp == "DATUM_TTMMJJ") {
        nach = "TT.MM.JJ";
    } else {
        // For other target types the text goes through untouched, so FOLGE_JAHR has no effect on
        // them.
        return std::string(wert);
    }
    return transformiereDatum(wert, konvertierung.art, textVon(quelle, "Format"), nach);
}

std::string transformiereDatumBereich(std::string_view wert, const Konvertierung& konvertierung, const Feld& quelle,
                                      const Feld& ziel)
{
    if (ziel.format.getFormatTyp() != FormatTyp::DatumBereich) {
        return std::string(wert);
    }
    // Each pattern is two halves of one length, with a separator between them if its length is odd.
    const std::string_view von = textVon(quelle, "Format");
    const std::string_view nach = textVon(ziel, "Format");
    // For a pattern of 21 characters the halves start at 0 and (21 + 1) / 2 = 11 and are 10 long;
    // for one of 20 they start at 0 and 10. The value is cut at the source pattern's offsets, so
    // it must be written in exactly that layout.
    const auto haelfte = [&](bool zweite) {
        const std::size_t beginnVon = zweite ? (von.size() + 1) / 2 : 0;
        const std::size_t beginnNach = zweite ? (nach.size() + 1) / 2 : 0;
        return transformiereDatum(wert.substr(beginnVon, von.size() / 2), konvertierung.art,
                                  von.substr(beginnVon, von.size() / 2), nach.substr(beginnNach, nach.size() / 2));
    };
    // The separator is taken from the target pattern: for length 21 it is one character at index
    // 10, and for an even length the count is 0 and nothing is inserted.
    return haelfte(false).append(nach.substr(nach.size() / 2, nach.size() % 2)).append(haelfte(true));
}

// Translates the source's text for true into the target's. Other texts, and values for targets
// that are neither Ja nor JaNein, pass through unchanged.
std::string transformiereJa(std::string_view wert, const Konvertierung&, const Feld& quelle, const Feld& ziel)
{
    const FormatTyp zieltyp = ziel.format.getFormatTyp();
    if ((zieltyp == FormatTyp::Ja || zieltyp == FormatTyp::JaNein) && wert == textVon(quelle, "WertWahr")) {
        return textVon(ziel, "WertWahr");
    }
    return std::string(wert);
}

// Translates true and false alike, but for JaNein targets alone. A Ja target receives the source's
// text as it is.
std::string transformiereJaNein(std::string_view wert, const Konvertierung&, const Feld& quelle, const Feld& ziel)
{
    for (const std::string_view schluessel : {"WertWahr", "WertFalsch"}) {
        if (ziel.format.getFormatTyp() == FormatTyp::JaNein && wert == textVon(quelle, schluessel)) {
            return textVon(ziel, schluessel);
        }
    }
    return std::string(wert);
}

std::string transformiereEnumeration(std::string_view wert, const Konvertierung& konvertierung, const Feld& quelle,
                                     const Feld& ziel)
{
    const std::string_view zieltyp = ziel.format.getFeldtyp();
    if (konvertierung.art == WERTE_ZUORDNUNG && (zieltyp == "String" || zieltyp == "Enumeration")) {
        // A value without an entry in the table is no error and falls through to be returned
        // unchanged.
        if (const auto eintrag = quelle.wertZuordnung.find(std::string(wert)); eintrag != quelle.wertZuordnung.end()) {
            return eintrag->second;
        }
    }
    return std::string(wert);
}

std::string transformiereString(std::string_view wert, const Konvertierung& konvertierung, const Feld&,
                                const Feld& ziel)
{
    // A limit of zero or less means no cut. The length is taken with utf8Laenge because size()
    // counts bytes, which would cut texts with umlauts too early; std::cmp_less compares the
    // signed limit with it without a sign conversion.
    if (konvertierung.art == TRUNCATE && ziel.maxLaenge > 0 && std::cmp_less(ziel.maxLaenge, utf8Laenge(wert))) {
        return utf8Teilstring(wert, 0, ziel.maxLaenge);
    }
    return std::string(wert);
}

std::string transformiereVordefiniert(std::string_view wert, const Konvertierung&, const Feld&, const Feld&)
{
    return std::string(wert);
}

// The transformations below hold spans over these arrays and copy nothing, so the arrays must live
// as long as they do.
constexpr Konvertierungsart GrundArten[] = {NONE, KONSTANTE_ZUORDNUNG};
constexpr Konvertierungsart StringArten[] = {NONE, KONSTANTE_ZUORDNUNG, TRUNCATE};
constexpr Konvertierungsart DatumArten[] = {NONE, KONSTANTE_ZUORDNUNG, FOLGE_JAHR};
constexpr Konvertierungsart EnumerationArten[] = {NONE, KONSTANTE_ZUORDNUNG, WERTE_ZUORDNUNG};
// KONSTANTE_ZUORDNUNG is not listed, yet wandle accepts it for numbers as well, because it handles
// constants before it looks at the list.
constexpr Konvertierungsart ZahlArten[] = {
    NONE,      VORZEICHEN_WECHSEL,
    RUNDEN,    RUNDEN_UND_VORZEICHEN_WECHSEL,
    AUFRUNDEN, AUFRUNDEN_UND_VORZEICHEN_WECHSEL,
    ABRUNDEN,  ABRUNDEN_UND_VORZEICHEN_WECHSEL,
};

constexpr WertTransformation WertTransformationString(transformiereString, StringArten);
constexpr WertTransformation WertTransformationZahl(transformiereZahl, ZahlArten);
// Of the two functions of this name, the parameter type Transformiere picks the one that takes
// both fields.
constexpr WertTransformation WertTransformationDatum(transformiereDatum, DatumArten);
constexpr WertTransformation WertTransformationDatumBereich(transformiereDatumBereich, GrundArten);
constexpr WertTransformation WertTransformationJa(transformiereJa, GrundArten);
constexpr WertTransformation WertTransformationJaNein(transformiereJaNein, GrundArten);
constexpr WertTransformation WertTransformationEnumeration(transformiereEnumeration, EnumerationArten);
constexpr WertTransformation WertTransformationVordefiniert(transformiereVordefiniert, GrundArten);

// The key is the source's field type, compared exactly and with regard to case. A type that shares
// a transformation also shares its list of kinds: NichtAbgeschlosseneEnumeration may be truncated
// like a String but has no value table.
constexpr std::pair<std::string_view, const WertTransformation*> Transformationen[] = {
    {"String", &WertTransformationString},
    {"NichtAbgeschlosseneEnumeration", &WertTransformationString},
    {"Zahl", &WertTransformationZahl},
    {"GeldBetragOhneCent", &WertTransformationZahl},
    {"GeldBetragMitCent", &WertTransformationZahl},
    {"Datum", &WertTransformationDatum},
    {"DatumBereich", &WertTransformationDatumBereich},
    {"Ja", &WertTransformationJa},
    {"JaNein", &WertTransformationJaNein},
    {"Enumeration", &WertTransformationEnumeration},
    {"EMail", &WertTransformationVordefiniert},
    {"BIC", &WertTransformationVordefiniert},
    {"IBAN", &WertTransformationVordefiniert},
    {"Bundesfinanzamtsnummer", &WertTransformationVordefiniert},
    {"Laenderkuerzel", &WertTransformationVordefiniert},
    {"Steuernummer", &WertTransformationVordefiniert},
    {"UStIdNr", &WertTransformationVordefiniert},
    {"DATUM_MMJJ", &WertTransformationVordefiniert},
    {"DATUM_TTMMJJ", &WertTransformationVordefiniert},
    {"Bundessteuernummer", &WertTransformationVordefiniert},
    {"deutscheUStIdNr", &WertTransformationVordefiniert},
    {"Verfahrenskennung", &WertTransformationVordefiniert},
    {"Registrierungsnummer", &WertTransformationVordefiniert},
    {"IDNr", &WertTransformationVordefiniert},
};

} // namespace

Konvertierungsart parseKonvertierungsart(std::string_view name)
{
    if (name.empty()) {
        return NONE;
    }
    for (const auto& [art, artName] : Namen) {
        if (vergleicheTexte(name, artName) == 0) {
            return art;
        }
    }
    throw std::runtime_error("Die Konvertierungsart '" + std::string(name) + "' wird nicht unterstuetzt.");
}

// The returned view points to a string literal and stays valid for the whole run. A number cast to
// the enum without a row in the table ends in the exception.
std::string_view getKonvertierungsartName(Konvertierungsart art)
{
    for (const auto& [bekannt, name] : Namen) {
        if (bekannt == art) {
            return name;
        }
    }
    throw std::runtime_error("Unbekannte KovnertierungsArt.");
}

std::string WertTransformation::wandle(std::string_view wert, const Konvertierung& konvertierung,
                                       const TransformationsFeld& quelle, const TransformationsFeld& ziel) const
{
    // Comes before the permission test so that constants work for every type. The parameter is
    // returned as it is: value, negativZuNull and the target's separator play no part.
    if (konvertierung.art == KONSTANTE_ZUORDNUNG) {
        return konvertierung.parameter;
    }
    if (std::ranges::find(erlaubt_, konvertierung.art) == erlaubt_.end()) {
        throw std::runtime_error("Die Konvertierungsart '" + std::string(getKonvertierungsartName(konvertierung.art)) +
                                 "' wird fuer das Feld '" + std::string(quelle.name) + "' nicht unterstuetzt");
    }
    return transformiere(wert, konvertierung, quelle, ziel);
}

std::string entferneNachkommaNullen(std::string text, int stellen)
{
    if (const std::size_t trenner = text.find_first_of(".,"); trenner != std::string::npos) {
        // Finds the last character to keep. For "12,500" and no required places that is the 5 at
        // index 3, giving "12,5"; for two places it is index 4, giving "12,50". In "12,00" with
        // none required it is the separator itself, which goes too. The min keeps the index inside
        // a text with fewer places than required, which is not padded.
        const std::size_t letzte = std::max(text.find_last_not_of('0'), std::min(trenner + stellen, text.size() - 1));
        text.resize(letzte == trenner ? trenner : letzte + 1);
    }
    return text;
}

const WertTransformation& getWertTransformation(std::string_view feldtyp)
{
    for (const auto& [typ, transformation] : Transformationen) {
        if (typ == feldtyp) {
            return *transformation;
        }
    }
    throw std::runtime_error("Der Feldtyp '" + std::string(feldtyp) + "' wird nicht unterstuetzt.");
}

} // namespace dravikrules_39_0
