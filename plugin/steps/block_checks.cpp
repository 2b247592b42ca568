/*
 * Checks a single block against the request's parameters and the form's metadata. A mismatch in
 * authentication becomes an entry in the `VerarbeitungsErgebnis` and returns `RegelFehler`; the
 * other checks leave the result alone and answer with a code.
 */
#include "plugin/steps/block_checks.h"

#include "plugin/steps/inspect_values.h"
#include "util/text/strings.h"

namespace zaro::qir2 {

using iface::RegelFehlerNummer;
using iface::Rueckgabe;

Rueckgabe CheckTestmerker::execute(const iface::IAuftragsParameter& parameter, QIRDaten&, const ProcessingContext&,
                                   VerarbeitungsErgebnis&) const
{
    return parameter.getTestmerker() == expected_ ? Rueckgabe::Ok : Rueckgabe::TestmerkerUngueltig;
}

Rueckgabe CheckAuthentification::execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                                         const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    // A field that holds nothing but whitespace counts as empty.
    const bool filled = !util::trim(block.getWert(feld_)).empty();
    // Filled and authenticated agree, as do empty and not authenticated. Of the other two cases,
    // filled gives `AuthentifizierungUnzulaessig` and empty gives `AuthentifizierungFehlt`.
    if (filled == parameter.isAuthentifiziert()) {
        return Rueckgabe::Ok;
    }
    const auto nummer =
        filled ? RegelFehlerNummer::AuthentifizierungUnzulaessig : RegelFehlerNummer::AuthentifizierungFehlt;
    ergebnis.addRegelFehler(block.getNutzdatenTicket(), nummer, context);
    return Rueckgabe::RegelFehler;
}

Rueckgabe CheckEingefuegtKennzeichen::execute(const iface::IAuftragsParameter&, QIRDaten& block,
                                              const ProcessingContext&, VerarbeitungsErgebnis&) const
{
    // Set by the lambda below and not reset by later values. The walk goes on after a hit, so that
    // each such field is logged.
    Rueckgabe code = Rueckgabe::Ok;
    const auto check = [&](const QIRIdentifier& identifier, const rules::Formmodell& modell) {
        const std::string& name = identifier.getName();
        const rules::FeldInfo* feld = modell.findeFeld(name);
        if (feld == nullptr) {
            logWarning("Unbekanntes Feld \"", name,
                       "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
            // An unknown field earns a warning but does not fail this check.
            return;
        }
        const std::string_view kennzeichen = feld->beschreibung->eingefuegtKennzeichen;
        if (kennzeichen == "J" || kennzeichen == "P") {
            logError("Nutzdaten enthalten das Feld \"", name, "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
            code = Rueckgabe::EingefuegtesFeld;
        }
    };
    // A metadata failure outranks earlier hits: the walk ends there and `code` is dropped.
    return inspectValues(block, meta_, check) ? code : Rueckgabe::InternerFehler;
}

} // namespace zaro::qir2
