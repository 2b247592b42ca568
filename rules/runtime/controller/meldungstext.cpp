/*
 * Turns a rule's message template into readable text by cutting it at each "$" and replacing every
 * second piece. `ersetze` picks the handler for a placeholder: fixed names first, then "#"
 * numbers, then "index(" keys, and whatever is left is read as a field template. Templates pass
 * through `erstesVorkommen`, which settles on one occurrence under the iteration state, so the
 * text fits the row at which the rule stands. The object holds references to the run and the
 * state, and both must outlive it.
 */
#include "rules/runtime/controller/meldungstext.h"

#include "rules/meta/formats/format_definition.h"
#include "rules/runtime/iteration/template_iteration.h"
#include "rules/runtime/run/meta_auskunft.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

constexpr std::string_view WertEndung = ".Wert";
constexpr std::string_view KategoriePfeil = "->";
constexpr std::string_view IndexAnfang = "index(";

/// Empty for an index that belongs to no person.
std::string person(long index)
{
    switch (index) {
    case 1: return "steuerpflichtige Person/Ehemann/Person A";
    case 2: return "Ehefrau/Person B";
    default: return {};
    }
}

/// The signed second number of "0+1" or "0-5".
std::optional<int> versatz(std::string_view angabe)
{
    const std::size_t vorzeichen = angabe.find_first_of("+-");
    if (vorzeichen == std::string_view::npos || !istZiffernfolge(angabe.substr(0, vorzeichen))) {
        return std::nullopt;
    }
    // The digits before the sign are only checked, and their value is dropped. The sign stays with
    // the number, so "0-5" hands over "-5".
    return alsGanzzahl(angabe.substr(vorzeichen));
}

} // namespace

std::string Meldungstext::expandiere(std::string_view text) const
{
    std::string ergebnis;
    bool istPlatzhalter = false;
    // Pieces alternate between literal and placeholder, so "$" must come in pairs: "a $#0$ b"
    // splits into "a ", "#0" and " b". In "$$" the placeholder piece is empty and stands for the
    // sign itself.
    for (const std::string& stueck : split(text, '$')) {
        if (!istPlatzhalter) {
            ergebnis += stueck;
        } else {
            ergebnis += stueck.empty() ? "$" : ersetze(trimme(stueck, " "));
        }
        istPlatzhalter = !istPlatzhalter;
    }
    return ergebnis;
}

RtExternalIdentifier Meldungstext::nachExtern(const Vorkommen& feld) const
{
    RtExternalIdentifier identifier = runState_.identifierNachExtern(feld);
    // The identifier arrives with the sender's number, so only the other case has to overwrite it.
    if (!externeUSBNummer_) {
        identifier.setUntersachbereich(feld.getUntersachbereich());
    }
    return identifier;
}

std::string Meldungstext::ersetze(std::string_view platzhalter) const
{
    // Both fixed names also start with "#". They must be tested before the general branch, which
    // would read "Usb" as a field template.
    if (platzhalter == "#LfdNr.AnlageNBez") {
        return person(z_.getIndex(1));
    }
    if (platzhalter == "#Usb") {
        return runState_.getUntersachbereiche().externeNummerText(static_cast<int>(z_.getIndex(0)));
    }
    if (platzhalter.starts_with('#')) {
        return nummer(platzhalter.substr(1));
    }
    return platzhalter.starts_with(IndexAnfang) ? schluessel(platzhalter) : feld(platzhalter);
}

std::string Meldungstext::nummer(std::string_view angabe) const
{
    if (const auto abstand = versatz(angabe)) {
        // With a last index of 4, "0+1" gives 5. With 3, "0-5" would give -2 and is raised to 0.
        return std::to_string(std::max(z_.getLetzterIndex() + *abstand, 0L));
    }
    if (const auto ebene = alsGanzzahl(angabe)) {
        // Position 0 of the state is the Untersachbereich, so level 0 is read from position 1.
        return std::to_string(z_.getIndex(*ebene + 1L));
    }
    const long zeile = runState_.loeseSemantischAuf(erstesVorkommen(angabe)).tupel.back();
    return zeile == IndexNichtGefunden ? "?" : std::to_string(zeile);
}

std::string Meldungstext::schluessel(std::string_view platzhalter) const
{
    // "index(Name).Wert" is cut to "index(Name" and then to "Name".
    const std::string_view name = platzhalter.substr(0, platzhalter.find(')')).substr(IndexAnfang.size());
    const FeldInfo& indexFeld = runState_.getMetaDaten().getFeld(name)->getInfo();

    // The key of the state wins; the index field is read only when the state has none.
    std::string_view wert = z_.getSchluessel();
    if (wert.empty()) {
        Vorkommen vorkommen{&indexFeld, {KeinUntersachbereich}};
        // Position 0 is already filled, so the loop starts at 1. Three entries in `maxIndices`
        // copy positions 1 and 2, and the row 1 closes the tuple.
        for (std::size_t position = 1; position < indexFeld.maxIndices.size(); ++position) {
            vorkommen.tupel.push_back(z_.getIndex(position));
        }
        vorkommen.tupel.push_back(1);
        wert = runState_.getWert(vorkommen);
    }
    if (wert.empty()) {
        return {};
    }

    if (platzhalter.ends_with(WertEndung)) {
        const ValidierungsModus& modus = runState_.getModus();
        // A key that cannot be converted leaves a gap in the message instead of ending it with an
        // exception.
        try {
            return indexFeld.meta->convert(wert, &modus.darstellungsInformation, Richtung::Darstellung,
                                           modus.defdatenSteuernummer);
        } catch (const FormalUngueltigException&) {
            return {};
        }
    }
    const std::size_t pfeil = platzhalter.find(KategoriePfeil);
    if (pfeil == std::string_view::npos) {
        return {};
    }
    return std::string(metaAnzeigeText(indexFeld, wert, platzhalter.substr(pfeil + KategoriePfeil.size())));
}

std::string Meldungstext::feld(std::string_view platzhalter) const
{
    if (platzhalter.ends_with(WertEndung)) {
        platzhalter.remove_suffix(WertEndung.size());
        const Vorkommen vorkommen = erstesVorkommen(platzhalter);
        const std::string_view eingabe = runState_.getEingabewert(vorkommen);
        // An empty entry is shown as the null value of its format; without a format it stays
        // empty.
        if (eingabe.empty() && vorkommen.getFormat() != nullptr) {
            return vorkommen.getFormat()->getNullwert(runState_.getKonvertierungsInformation());
        }
        return std::string(eingabe);
    }
    const Vorkommen vorkommen = erstesVorkommen(platzhalter);
    // The arrow and category were parsed as part of the template, unlike ".Wert", which has to be
    // cut off first.
    if (platzhalter.find(KategoriePfeil) != std::string_view::npos) {
        return std::string(runState_.getWert(vorkommen));
    }
    return "$" + runState_.getDaten().getPfad(nachExtern(vorkommen)) + "$";
}

Vorkommen Meldungstext::erstesVorkommen(std::string_view vorlage) const
{
    // Message templates may be repeatable, and `fromTemplate` throws for those, so the first
    // occurrence comes from an iteration.
    return TemplateIteration(RtIdentifierTemplate::parse(runState_.getModell(), vorlage), z_).erstesIdentifier();
}

} // namespace dravikrules_39_0
