/*
 * Checks, converts, compares and describes fields that hold a yes, or a yes or a no. The format
 * stores the internal texts, while the conversion settings may supply other texts for display.
 * Checking works on the display texts; conversion translates between the two sets and relies on
 * the check having passed.
 */
#include "rules/meta/formats/format_ja_nein.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

constexpr FormalerFehler FeldJaNeinFalsch{"feldJaNeinFalsch", 49};
constexpr FormalerFehler FeldJaFalsch{"feldJaFalsch", 50};

// Puts the true text first and the false text second. The structured binding in pruefe and the
// swap in konvertiere depend on that order.
JaNeinFormat inDarstellung(const JaNeinFormat& format, const KonvertierungsInformation& konvertierung)
{
    return {konvertierung.getWertWahr(format.wertWahr), konvertierung.getWertFalsch(format.wertFalsch)};
}

} // namespace

PruefErgebnis FormatDefinitionJa::pruefe(const PruefKontext& kontext) const
{
    const std::string_view wahr = kontext.konvertierung.getWertWahr(format_.wertWahr);
    // The comparison is exact, so upper and lower case matter.
    if (kontext.wert == wahr) {
        return PruefErgebnis::Gueltig;
    }
    return meldeFormatfehler(FeldJaFalsch, kontext, {{"<trueValue>", wahr}});
}

std::string FormatDefinitionJa::konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                            Richtung richtung, const IDefdatenSteuernummer*) const
{
    const std::string_view darstellung = konvertierung.getWertWahr();
    // Without a display text the internal one is in use on both sides, so the value is already
    // right in either direction.
    if (wert.empty() || darstellung == DarstellungsInformation::Fehlt) {
        return std::string(wert);
    }
    // The value itself is not looked at: any text that is not empty becomes the yes of the wanted
    // side.
    return std::string(richtung == Richtung::Intern ? format_.wertWahr : darstellung);
}

IFormatDefinition::Werte FormatDefinitionJa::beschreibe() const
{
    const auto laenge = static_cast<int>(format_.wertWahr.size());
    return {{"MinLaenge", laenge}, {"MaxLaenge", laenge}, {"WertWahr", std::string(format_.wertWahr)}};
}

PruefErgebnis FormatDefinitionJaNein::pruefe(const PruefKontext& kontext) const
{
    const auto [wahr, falsch] = inDarstellung(format_, kontext.konvertierung);
    if (kontext.wert == wahr || kontext.wert == falsch) {
        return PruefErgebnis::Gueltig;
    }
    return meldeFormatfehler(FeldJaNeinFalsch, kontext, {{"<trueValue>", wahr}, {"<falseValue>", falsch}});
}

std::string FormatDefinitionJaNein::konvertiere(std::string_view wert, const KonvertierungsInformation& konvertierung,
                                                Richtung richtung, const IDefdatenSteuernummer*) const
{
    if (wert.empty()) {
        return {};
    }
    // Swapping the pairs lets one lookup serve both directions. With "1"/"2" inside and
    // "Ja"/"Nein" on display, Richtung::Intern searches "Ja"/"Nein" and turns "Nein" into "2".
    JaNeinFormat von = format_;
    JaNeinFormat nach = inDarstellung(format_, konvertierung);
    if (richtung == Richtung::Intern) {
        std::swap(von, nach);
    }
    if (wert == von.wertWahr) {
        return std::string(nach.wertWahr);
    }
    // A text that is neither yes nor no comes back unchanged.
    return std::string(wert == von.wertFalsch ? nach.wertFalsch : wert);
}

int FormatDefinitionJaNein::vergleiche(std::string_view a, std::string_view b) const
{
    // False sorts before true, so yes against no compares false with true and gives -1. Anything
    // but the yes text counts as no.
    return vergleicheWerte(a != format_.wertWahr, b != format_.wertWahr);
}

IFormatDefinition::Werte FormatDefinitionJaNein::beschreibe() const
{
    // The braces select the overload that returns values; with two plain arguments the result
    // would refer to temporary sizes that are already gone. "Ja" and "Nein" give 2 and 4.
    const auto [min, max] = std::minmax({format_.wertWahr.size(), format_.wertFalsch.size()});
    return {{"MinLaenge", static_cast<int>(min)},
            {"MaxLaenge", static_cast<int>(max)},
            {"WertWahr", std::string(format_.wertWahr)},
            {"WertFalsch", std::string(format_.wertFalsch)}};
}

} // namespace dravikrules_39_0
