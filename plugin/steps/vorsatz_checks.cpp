/*
 * Checks the header of a declaration in three independent steps: its recipient, the way its notice
 * comes back, and the key for that way. The steps keep no state; they read the block and answer
 * with a return code. Broken rules are added to the result as findings with RegelFehler, which
 * lets later steps run. An unknown tax office or a refused key is only logged, and its code stops
 * the pipeline.
 */
#include "plugin/steps/vorsatz_checks.h"

#include "plugin/base/host/host_objects.h"
#include "util/text/base64.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace zaro::qir2 {
namespace {

using iface::RegelFehlerNummer;
using iface::Rueckgabe;

// So many leading characters of a tax number name the tax office.
constexpr std::size_t BufaLength = 4;
// A key of up to this length is taken for a maker id, a longer one for a public key.
constexpr std::size_t HerstellerIdLength = 5;
// The one maker id for which the way back "PK" is accepted.
constexpr int HerstellerMitArtPK = 200;

constexpr std::string_view KeinSchluessel =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

Rueckgabe refuseEncoding(std::string_view cause)
{
    logError("Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
             "vor: ",
             cause);
    return Rueckgabe::SchluesselUngueltig;
}

Rueckgabe checkPublicKey(std::string_view schluessel, iface::IServiceKontext* context)
{
    const auto pruefer = createHostObject(iface::factory::SchluesselPruefer, context);
    // Without the host's checker the key passes with a warning, unlike a maker key, which is
    // refused when the host lacks its interface.
    if (pruefer == nullptr) {
        logWarning("Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des Zaro-Kerns nicht "
                   "geprueft werden");
        return Rueckgabe::Ok;
    }
    try {
        std::string bytes;
        if (!util::decodeBase64(schluessel, bytes)) {
            return refuseEncoding("Zeichen ausserhalb des Base64-Alphabets");
        }
        const Rueckgabe code = pruefer->check(bytes);
        if (code != Rueckgabe::Ok) {
            logError(KeinSchluessel);
        }
        return code;
    } catch (const std::exception& error) {
        // An exception from the check itself ends up here too, so it is also reported as a wrong
        // encoding.
        return refuseEncoding(error.what());
    }
}

/// Both the maker that the key names and the one that sends the request must have the state.
Rueckgabe checkHerstellerKey(std::string_view schluessel, const iface::IAuftragsParameter& parameter,
                             iface::IServiceKontext* context)
{
    const auto hersteller = createHostObject(iface::factory::Hersteller, context);
    // Call this only once hersteller is known not to be null. Both lookups share the one object,
    // so the id has to be set before each query.
    const auto hatZustand = [&](std::string_view id) {
        hersteller->setSchluessel(id);
        return hersteller->hatZustand(iface::IHersteller::ZustandSchluesselHinterlegt);
    };
    if (hersteller == nullptr) {
        // No return here: the case falls through to the refusal below.
        logInfo("Das Interface 'IHersteller' wird vom vorliegenden Zaro-Kern nicht angeboten");
    } else if (hatZustand(schluessel) && hatZustand(parameter.getHerstellerId())) {
        return Rueckgabe::Ok;
    }
    logError(KeinSchluessel);
    return Rueckgabe::SchluesselUngueltig;
}

} // namespace

Rueckgabe CheckErklEmpfaenger::execute(const iface::IAuftragsParameter&, QIRErklDaten& block,
                                       const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    const std::string empfaenger = util::trim(block.getEmpfaenger());
    const std::string id = util::trim(block.getEmpfaengerId());

    Rueckgabe code = Rueckgabe::Ok;
    // Sets code as well as adding the finding, so several findings still give one RegelFehler.
    const auto report = [&](RegelFehlerNummer nummer) {
        ergebnis.addRegelFehler(block.getNutzdatenTicket(), nummer, context);
        code = Rueckgabe::RegelFehler;
    };
    if (empfaenger.empty() || id == "L") {
        report(RegelFehlerNummer::EmpfaengerKeinFinanzamt);
    }
    // Only recipients with the id "F" are compared with the tax number and looked up as a tax
    // office.
    if (id != "F") {
        return code;
    }
    // With the tax number "9198011310010" the recipient "9198" passes and "9201" is reported. A
    // number shorter than four characters is compared whole.
    if (block.ordNrArt() == "S" && empfaenger != util::trim(block.StNr()).substr(0, BufaLength)) {
        report(RegelFehlerNummer::EmpfaengerPasstNichtZurSteuernummer);
    }
    const std::optional<int> bufa = util::tryFromString<int>(empfaenger);
    // The recipient must be a number and known to the definitions. This failure replaces an
    // earlier RegelFehler as the code, but findings already added stay in the result.
    if (!bufa || !context.getDefinitionsdaten().istBufaBekannt(*bufa)) {
        logError("Ungueltiger Eintrag im Empfaenger im NutzdatenHeader");
        return Rueckgabe::EmpfaengerUngueltig;
    }
    return code;
}

Rueckgabe CheckRueckuebermittlungE::execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                                            const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    const Rueckuebermittlung& angaben = block.getRueckuebermittlung();
    // With bescheid "1" the way must be "INTERNET", with any other value it must be empty. "PK"
    // passes for maker 200 whatever bescheid says; an id that is no number gives an empty
    // optional, which equals no int.
    if (angaben.art == (angaben.bescheid == "1" ? "INTERNET" : "") ||
        (angaben.art == "PK" && util::tryFromString<int>(parameter.getHerstellerId()) == HerstellerMitArtPK)) {
        return Rueckgabe::Ok;
    }
    logError("Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
             "\"INTERNET\" enthalten, andernfalls darf es nicht angegeben werden");
    ergebnis.addRegelFehler(block.getNutzdatenTicket(), RegelFehlerNummer::ArtRueckuebermittlungUnzulaessig, context);
    return Rueckgabe::RegelFehler;
}

Rueckgabe CheckSchluesselRueckuebermittlungE::execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                                                      const ProcessingContext& context, VerarbeitungsErgebnis&) const
{
    const Rueckuebermittlung& angaben = block.getRueckuebermittlung();
    const std::string schluessel = util::trim(angaben.schluessel);
    // Nothing to check: for bescheid "2" even a key that is present is ignored.
    if (angaben.bescheid == "2" || schluessel.empty()) {
        return Rueckgabe::Ok;
    }
    // The trimmed length decides: five characters go to the maker lookup, six to the public key
    // check.
    return schluessel.size() > HerstellerIdLength ? checkPublicKey(schluessel, context.getContext())
                                                  : checkHerstellerKey(schluessel, parameter, context.getContext());
}

} // namespace zaro::qir2
