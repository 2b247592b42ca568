/*
 * Checks and converts values of predefined types such as IBAN or Steuernummer. The type's name
 * selects a verifier, which does the actual work, and a table supplies the error key and whether
 * definition data is needed. Checking first brings a tax number into internal form if the
 * conversion settings ask for it, then verifies the result and turns a fault into a reported
 * message. FormatDefinitionVordefiniert wraps this as a format and adds the length check for
 * e-mail addresses.
 */
#include "rules/meta/formats/format_vordefiniert.h"

#include "rules/meta/formats/format_string.h"
#include "rules/meta/texts/fehler_lookup.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

using FeldtypVordefiniertFactory::getVerifier;

struct Typ {
    std::string_view name;
    std::string_view fehlerSchluessel;
    // Types marked here are accepted without a check in sornModus, see
    // VordefinierterFeldtyp::pruefe.
    bool brauchtDefinitionsdaten = false;
};

// Names are matched exactly, including case. A type missing here has no error key, so reporting a
// fault for it throws.
constexpr Typ Typen[] = {
    {"IDNr", "ungueltigeIDNummer"},
    {"Steuernummer", "ungueltigeSteuernummer", true},
    {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", true},
    {"Laenderkuerzel", "ungueltigesLaenderkuerzel", true},
    {"UStIdNr", "ungueltigeUStIDNr"},
    {"Bundessteuernummer", "ungueltigeBundessteuernummer", true},
    {"EMail", "ungueltigeEmail"},
    {"IBAN", "ungueltigeIBAN"},
    {"BIC", "ungueltigeBIC"},
    {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
    {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
    {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
    {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", true},
    {"Verfahrenskennung", "ungueltigeVerfahrenskennung"},
    {"Registrierungsnummer", "ungueltigeRegistrierungsnummer"},
    {"FAMKASchluessel", "ungueltigerFAMKASchluessel"},
    {"FAMKASchluesselNurNumerischerTeil", "ungueltigerFAMKASchluesselNurNumerischerTeil"},
};

const Typ* findeTyp(std::string_view name)
{
    const Typ* typ = std::ranges::find(Typen, name, &Typ::name);
    return typ == std::end(Typen) ? nullptr : typ;
}

} // namespace

bool VordefinierterFeldtyp::brauchtDefinitionsdaten() const
{
    const Typ* typ = findeTyp(name_);
    // An unknown name answers false instead of throwing.
    return typ != nullptr && typ->brauchtDefinitionsdaten;
}

std::string_view VordefinierterFeldtyp::getFehlerSchluessel(FeldtypFehler fehler) const
{
    // This fault has a key of its own and is handled before the table, whatever the type's name.
    if (fehler == FeldtypFehler::IdNrTestnummer) {
        return MeldungTestIDNummer;
    }
    if (const Typ* typ = findeTyp(name_)) {
        return typ->fehlerSchluessel;
    }
    throw std::runtime_error("FeldtypName nicht unterstuetzt!");
}

FeldtypFehler VordefinierterFeldtyp::pruefeWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    // Expects the internal form; a tax number in display form has to be converted first.
    return getVerifier(name_).check(wert, defdaten);
}

PruefErgebnis VordefinierterFeldtyp::pruefe(const PruefKontext& kontext) const
{
    // Must come first, since everything below may need the definition data.
    if (kontext.sornModus && brauchtDefinitionsdaten()) {
        return PruefErgebnis::Gueltig;
    }
    if (!wirdKonvertiert(kontext.konvertierung)) {
        return melde(pruefeWert(kontext.wert, kontext.defdaten), kontext);
    }
    // The conversion throws for a number that names no Bundesland, but here that is the user's fault.
    if (name_ == "Steuernummer" && kontext.wert.find('@') == std::string_view::npos) {
        // Only Steuernummer needs the '@'; a Bundessteuernummer goes straight on to the
        // conversion.
        return melde(FeldtypFehler::SteuernummerAufbau, kontext);
    }
    const KonvertierungsErgebnis intern = getVerifier(name_).convert(kontext.wert, kontext.defdaten);
    // A message means that the conversion failed. It becomes the error text itself, while the
    // fault passed along only serves to get the type's key from the table.
    if (!istNullOderLeer(intern.meldung)) {
        return meldeFormatfehler(getFehlerSchluessel(FeldtypFehler::SteuernummerAufbau), intern.meldung, kontext);
    }
    // The verifier sees the converted value, but the context still carries the text as entered.
    return melde(pruefeWert(intern.wert, kontext.defdaten), kontext);
}

KonvertierungsErgebnis VordefinierterFeldtyp::konvertiere(std::string_view wert,
                                                          const KonvertierungsInformation& konvertierung,
                                                          Richtung richtung,
                                                          const IDefdatenSteuernummer* defdaten) const
{
    if (wert.empty()) {
        // An empty value never reaches a verifier; the result has a message and an empty value.
        return {.meldung = "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!wirdKonvertiert(konvertierung)) {
        return {.wert = std::string(wert)};
    }
    const IFeldtypVordefiniert& verifier = getVerifier(name_);
    return richtung == Richtung::Intern ? verifier.convert(wert, defdaten) : verifier.convertBack(wert, defdaten);
}

bool VordefinierterFeldtyp::wirdKonvertiert(const KonvertierungsInformation& konvertierung) const
{
    // Both types are marked in the table as needing definition data, so pruefe does not convert
    // anything in sornModus.
    return konvertierung.istKonvertiereSteuernummer() && (name_ == "Steuernummer" || name_ == "Bundessteuernummer");
}

PruefErgebnis VordefinierterFeldtyp::melde(FeldtypFehler fehler, const PruefKontext& kontext) const
{
    if (fehler == FeldtypFehler::Keiner) {
        return PruefErgebnis::Gueltig;
    }
    const std::string_view schluessel = getFehlerSchluessel(fehler);
    // The fault's number goes along with the key, because several faults of one type share the
    // same key.
    return meldeFormatfehler(
        schluessel, getVordefiniertenFehlertext(schluessel, static_cast<int>(fehler), kontext.sornModus), kontext);
}

PruefErgebnis FormatDefinitionVordefiniert::pruefe(const PruefKontext& kontext) const
{
    const PruefErgebnis ergebnis = typ_.pruefe(kontext);
    // Every other verifier knows the length of its values.
    if (ergebnis == PruefErgebnis::Gueltig && typ_.getName() == "EMail") {
        return pruefeLaenge(minLaenge_, maxLaenge_, kontext);
    }
    return ergebnis;
}

PruefErgebnis FormatDefinitionVordefiniert::pruefe(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    // Answers only whether the value is valid: nothing is converted, no message is reported and
    // sornModus plays no part.
    return typ_.pruefeWert(wert, defdaten) == FeldtypFehler::Keiner ? PruefErgebnis::Gueltig : PruefErgebnis::Fehler;
}

std::string FormatDefinitionVordefiniert::konvertiere(std::string_view wert,
                                                      const KonvertierungsInformation& konvertierung, Richtung richtung,
                                                      const IDefdatenSteuernummer* defdaten) const
{
    // Only the value is passed on, not the message, so callers should convert only what pruefe has
    // accepted.
    return typ_.konvertiere(wert, konvertierung, richtung, defdaten).wert;
}

int FormatDefinitionVordefiniert::vergleiche(std::string_view a, std::string_view b) const
{
    // ASCII case is ignored, so "de12" and "DE12" are equal.
    return vergleicheTexte(a, b);
}

IFormatDefinition::Werte FormatDefinitionVordefiniert::beschreibe() const
{
    // Both bounds are described for every type, although pruefe applies them to e-mail addresses
    // only.
    return {{"MinLaenge", minLaenge_}, {"MaxLaenge", maxLaenge_}};
}

} // namespace dravikrules_39_0
