/*
 * Turns short texts into declarations, runs them through the validator and turns the findings back
 * into short texts that a test can compare. The name in each word is looked up in the validator's
 * own metadata, which yields the path, the number of indices and the format. Lookups and checks
 * share one validator, while each check gets fresh data, results and logger, so no findings carry
 * over.
 */
#include "tests/forms/erklaerung.h"

#include "rules/meta/model/entities.h"
#include "rules/meta/model/meta_data_validierung.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace zaro_t93_2021::test {
namespace {

// Cuts the word at the first bracket or equals sign, so E3300201[2]=Ott looks up E3300201.
const FeldInfo& feldIn(const std::string& wort)
{
    return validator().getMeta().getMetaDataValidierung().getFeld(wort.substr(0, wort.find_first_of("[=")))->getInfo();
}

RtExternalIdentifier identifierIn(const std::string& wort)
{
    const FeldInfo& feld = feldIn(wort);
    Indizes indizes(feld.maxIndices.size(), 1);
    if (const std::size_t klammer = wort.find('['); klammer != std::string::npos) {
        // The row is the index before the last: E3300201[3] with its four indices becomes {1, 1,
        // 3, 1}. std::stol stops at the closing bracket.
        indizes[indizes.size() - 2] = std::stol(wort.substr(klammer + 1));
    }
    return {feld.pfad, indizes};
}

std::string einfachsterWert(const FormatBeschreibung& format)
{
    if (const auto* zahl = std::get_if<ZahlFormat>(&format); zahl != nullptr && zahl->nachkommastellen > 0) {
        return "1,00";
    }
    if (const auto* text = std::get_if<StringFormat>(&format)) {
        // A least length of zero still gives one character.
        return std::string(std::max(text->minLaenge, 1), '1');
    }
    const auto* kreuz = std::get_if<JaFormat>(&format);
    return std::string(kreuz != nullptr ? kreuz->wertWahr : "1");
}

} // namespace

const DRValidator_zaro_t93_2021& validator()
{
    static const DRValidator_zaro_t93_2021 instanz;
    return instanz;
}

std::vector<std::string> woerter(std::string_view text)
{
    std::istringstream strom{std::string(text)};
    return {std::istream_iterator<std::string>(strom), {}};
}

IdentifierMenge felder(std::string_view namen)
{
    IdentifierMenge menge;
    for (const std::string& wort : woerter(namen)) {
        menge.insert(identifierIn(wort));
    }
    return menge;
}

DatenImpl erklaerung(std::string_view werte)
{
    DatenImpl daten;
    for (const std::string& wort : woerter(werte)) {
        // Only the first equals sign splits the word, so a value may hold further ones, but no
        // white space.
        const std::size_t gleich = wort.find('=');
        daten.addWert(identifierIn(wort), gleich != std::string::npos
                                              ? wort.substr(gleich + 1)
                                              : einfachsterWert(feldIn(wort).beschreibung->format));
    }
    return daten;
}

ValidierungsModus modusAm(int jahr, int monat, int tag)
{
    // datumAus takes the day first, while callers here name the year first.
    return {.aktuellesDatumFuerTest = datumAus(tag, monat, jahr)};
}

ValidierungsModus modusFuer(Regelart regelart)
{
    return {.regelart = regelart, .aktuellesDatumFuerTest = datumAus(1, 1, 2022)};
}

std::vector<ErgebnisEintrag> pruefe(std::string_view werte, const ValidierungsModus& modus)
{
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    validator().checkAll(erklaerung(werte), {}, ergebnis, modus, logger);
    return ergebnis.getEintraege();
}

std::string beschreibe(const IIdentifier& identifier)
{
    // Reads the row from the place where identifierIn writes it, so the two must change together.
    const long zeile = identifier.getIndizes()[identifier.getIndizes().size() - 2];
    return std::string(letztesSegment(identifier.getName())) + (zeile > 1 ? "[" + std::to_string(zeile) + "]" : "");
}

std::string beschreibe(const ErgebnisEintrag& eintrag)
{
    return eintrag.meldungsId + (eintrag.art == Meldungsart::Fehler ? " Fehler " : " Hinweis ") +
           beschreibe(eintrag.identifier) + (eintrag.kategorie == Kategorie::WERT_FEHLER ? " Wert" : " Auslassung");
}

std::vector<std::string> nummern(const std::vector<ErgebnisEintrag>& eintraege)
{
    std::vector<std::string> ergebnis;
    std::ranges::transform(eintraege, std::back_inserter(ergebnis), &ErgebnisEintrag::meldungsId);
    return ergebnis;
}

} // namespace zaro_t93_2021::test
