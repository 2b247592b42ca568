/*
 * Completes a declaration with trimmed texts, a tele number and a reference, and sets the
 * recipient of the transfer. Generated values go to the block and also to the
 * `VerarbeitungsErgebnis`. The reference step passes the block to its generator, which can
 * therefore use what earlier steps have stored there.
 */
#include "plugin/steps/anreichern.h"

#include "plugin/base/data/nutzdaten_liste.h"
#include "util/random.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;

constexpr std::size_t TeleNummerLength = 3;
constexpr std::size_t OrdnungsbegriffLength = 13;
constexpr std::size_t LandLength = 2;

} // namespace

Rueckgabe AnreichernContent::execute(const iface::IAuftragsParameter&, QIRDaten& block, const ProcessingContext&,
                                     VerarbeitungsErgebnis&) const
{
    if (std::string wert = util::trim(getter_(block)); !wert.empty()) {
        block.addWert(ziel_, std::move(wert));
    }
    return Rueckgabe::Ok;
}

std::string erzeugeTeleNummer(const std::set<std::string>& excluded)
{
    return util::RandomGenerator().randomString(TeleNummerLength, excluded);
}

Rueckgabe AnreichernTeleNummer::execute(const iface::IAuftragsParameter&, QIRErklDaten& block,
                                        const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    logDetail("Telenummer wird generiert");
    const std::string telenummer = erzeugeTeleNummer(context.getDefinitionsdaten().getTelenummerAusschluesse());
    block.setTelenummer(telenummer);
    ergebnis.setTelenummer(telenummer);
    // Optional, unlike the two setters above: block and result learn the number either way.
    if (addToBlock_) {
        block.addWert(QIRIdentifier::fromPfad("/Vorsatz/TeleNummer"), telenummer);
    }
    return Rueckgabe::Ok;
}

Rueckgabe AnreichernOrdnungsbegriff::execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    // Any other kind passes unchanged, and this step then sets no reference in the result.
    if (block.ordNrArt() != "O") {
        return Rueckgabe::Ok;
    }
    logInfo("Neuaufnahme einer Erklaerungssteuer");
    const std::string ordnungsbegriff = generator_->erzeuge(parameter, block, context);
    // A short text is how the generator reports a missing part; 12 characters fail here just as 14
    // do. The check comes before the first store, so a failure leaves neither block nor result
    // with a wrong reference.
    if (ordnungsbegriff.size() != OrdnungsbegriffLength) {
        logError("Ordnungsmerkmal ist nicht 13 Zeichen lang");
        return Rueckgabe::InternerFehler;
    }
    if (addToBlock_) {
        block.addWert(QIRIdentifier::fromPfad("/Vorsatz/Ordnungsbegriff"), ordnungsbegriff);
    } else {
        block.setStNr(ordnungsbegriff);
    }
    ergebnis.setOrdnungsbegriff(ordnungsbegriff);
    return Rueckgabe::Ok;
}

Rueckgabe AnreichernEmpfaenger::execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                                        VerarbeitungsErgebnis&) const
{
    const QIRNutzdatenListe* liste = findNutzdatenListe(auftrag);
    if (liste == nullptr || liste->empty()) {
        logError("Es liegen keine Nutzdaten vor");
        return Rueckgabe::InternerFehler;
    }
    const QIRDaten& block = liste->at(0);
    std::string empfaenger = util::trim(block.getEmpfaenger());
    // Only "F" has the recipient translated into a Land. With another id the trimmed recipient is
    // passed on as it is, yet the id set below is "L" in both cases.
    if (util::trim(block.getEmpfaengerId()) == "F") {
        // From "2815" this takes "28". A shorter or empty text is no problem for `substr`, since
        // position 0 is always valid.
        const int land = util::fromString(empfaenger.substr(0, LandLength), 0);
        std::string kuerzel;
        empfaenger = context.getDefinitionsdaten().getText(kuerzel, land);
    }
    auftrag.getParameter().setEmpfaenger(std::move(empfaenger));
    auftrag.getParameter().setEmpfaengerId("L");
    return Rueckgabe::Ok;
}

} // namespace zaro::qir2
