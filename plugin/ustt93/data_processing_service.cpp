/*
 * Carries a request of this form through reading, processing, conversion and printing. read has to
 * come first: it fills the payload list of the request and copies the return details into the
 * first block, where the processing steps look for them. process runs those steps and turns their
 * findings into the result document, while transformNutzdaten and print work on what the request
 * then holds. Failures are answered with return codes.
 */
#include "plugin/ustt93/data_processing_service.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/base/data/nutzdaten_liste.h"
#include "plugin/envelope/read_envelope.h"
#include "plugin/envelope/write_transfer.h"
#include "plugin/ergebnis/ergebnis_xml.h"
#include "plugin/ustt93/processing_steps.h"
#include "print/ust_t93_print.h"
#include "rules/runtime/report/exceptions.h"

namespace zaro::ustt93 {
namespace {

using iface::Rueckgabe;
using rules::IMetaDatenartVZApp;

// Gathers the five return fields from the form's values into one struct, because the header checks
// read them through getRueckuebermittlung and not by field name.
void copyRueckuebermittlung(qir2::QIRErklDaten& block, const IMetaDatenartVZApp& meta)
{
    const auto wert = [&](std::string_view feld) {
        return block.getWert(qir2::QIRIdentifier::fromFeldname(feld, meta));
    };
    block.setRueckuebermittlung({
        .copyright = wert("Copyright"),
        .bescheid = wert("Bescheid"),
        .art = wert("ArtRueckuebermittlung"),
        .schluessel = wert("SchluesselRueckuebermittlung"),
        .adresse = wert("AdresseRueckuebermittlung"),
    });
}

// Shared by both handlers in transformNutzdaten, so that either exception gives the same log entry
// and code.
Rueckgabe failToWrite(const std::exception& error)
{
    qir2::logError("Fehler beim Erstellen des dXML-NDS: ", error.what());
    return Rueckgabe::InternerFehler;
}

} // namespace

Rueckgabe UStT93DataProcessingService::read(iface::IAuftrag& auftrag)
{
    const IMetaDatenartVZApp& meta = validator_.getMeta();
    const auto* reader = qir2::wertOder<const rules::IXMLReader*>(meta, IMetaDatenartVZApp::KEY_XMLReader, nullptr);
    if (const Rueckgabe code = qir2::readNutzdaten(getContext(), auftrag, reader, true); code != Rueckgabe::Ok) {
        return code;
    }
    qir2::QIRNutzdatenListe* liste = qir2::expectNutzdatenListe(auftrag);
    if (liste == nullptr) {
        return Rueckgabe::InkonsistenterZustand;
    }
    // Only the first block gets the details. The cast to a reference throws std::bad_cast for
    // another kind of block, so it must be a QIRErklDaten.
    copyRueckuebermittlung(dynamic_cast<qir2::QIRErklDaten&>(liste->at(0)), meta);
    return Rueckgabe::Ok;
}

Rueckgabe UStT93DataProcessingService::process(iface::IAuftrag& auftrag,
                                               const iface::IDefinitionsdaten& definitionsdaten,
                                               const iface::IFehlertexte& fehlertexte, std::string& ergebnis,
                                               std::string& text)
{
    const UStT93ProcessingSteps steps(validator_);
    const qir2::ProcessingContext context(getContext(), definitionsdaten, fehlertexte);
    // Starts from the findings already in the incoming document, so new ones are added to them.
    qir2::VerarbeitungsErgebnis collected = qir2::readErgebnisXml(ergebnis);

    const Rueckgabe code = steps.execute(auftrag, context, collected);
    // After a failure the caller's document stays as it came in; with hints or rule errors it is
    // rewritten.
    if (qir2::canContinue(code)) {
        ergebnis = qir2::writeErgebnisXml(getContext(), auftrag.getParameter(), collected);
    }
    // The text is handed out in either case, so a failed run still shows what was collected.
    text = collected.getText();
    return code;
}

Rueckgabe UStT93DataProcessingService::transformNutzdaten(iface::IAuftrag& auftrag)
{
    const qir2::QIRNutzdatenListe* liste = qir2::findNutzdatenListe(auftrag);
    if (liste == nullptr || liste->empty()) {
        qir2::logError(qir2::NutzdatenInkonsistent);
        return Rueckgabe::InkonsistenterZustand;
    }
    std::string transferdaten;
    try {
        // Only the first block is written.
        transferdaten = qir2::writeNutzdatenblock(getContext(), liste->at(0), validator_.getMeta());
    } catch (const rules::XMLException& error) {
        return failToWrite(error);
    } catch (const std::invalid_argument& error) {
        return failToWrite(error);
    }
    // Reached only when writing succeeded, so a failure leaves the request's transfer data
    // untouched.
    auftrag.setTransferdaten(std::move(transferdaten));
    return Rueckgabe::Ok;
}

Rueckgabe UStT93DataProcessingService::print(iface::IAuftrag& auftrag, const iface::IDefinitionsdaten& definitionsdaten,
                                             iface::IPdfPrinter& printer)
{
    return printAuftrag(getContext(), auftrag, definitionsdaten, printer, validator_.getMeta());
}

} // namespace zaro::ustt93
