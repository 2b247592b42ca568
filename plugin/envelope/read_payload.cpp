/*
 * Runs the rule engine's reader over one payload and turns the outcome into a return code. The
 * reader fills the block directly, while control data, private identification numbers and read
 * errors land in local objects that are carried over or logged afterwards.
 */
#include "plugin/envelope/read_payload.h"

#include "plugin/base/data/erkl_daten.h"
#include "plugin/base/host/log.h"
#include "plugin/base/host/logger_adapter.h"
#include "rules/runtime/report/exceptions.h"

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;

void addPrivateKennnummern(const QIRDaten& nummern, QIRDaten& block)
{
    // A block of another type leads to a line in the log and keeps none of the numbers; the return
    // code does not change.
    auto* erklaerung = dynamic_cast<QIREErklDaten*>(&block);
    if (erklaerung == nullptr) {
        logError("Nutzdaten liegen nicht im erwartetem Typ vor.");
        return;
    }
    for (const auto& [identifier, nummer] : nummern.getWerte()) {
        erklaerung->addPrivateKennnummer(identifier, nummer);
    }
}

void logEinlesefehler(const std::vector<rules::Einlesefehler>& fehler)
{
    logError("Das Einlesen durch den QIR-Reader hat ", fehler.size(), " Fehler geliefert: ");
    for (const auto& [code, text] : fehler) {
        logError("Einlesefehler: Code ", code, "; Text \"", text, "\"");
    }
}

} // namespace

Rueckgabe readXml(iface::IServiceKontext* context, std::string_view payload, std::size_t blockNumber,
                  const rules::IXMLReader& reader, QIRDaten& block, bool erklaerung)
{
    const ScopeTrace trace(iface::LogLevel::Detail, "zaro::qir2::readXml");
    logDetail("nutzdatenIdx=", blockNumber);

    QirSteuerungsInformation steuerung;
    rules::ZusatzDaten zusatzDaten;
    QIRDaten privateKennnummern;
    std::vector<rules::Einlesefehler> fehler;
    QirLoggerAdapter logger(context);

    logDetail("Beginne einlesen XML...");
    try {
        reader.lese(payload, {steuerung, block, zusatzDaten, &privateKennnummern}, logger, fehler);
        if (erklaerung) {
            addPrivateKennnummern(privateKennnummern, block);
        }
    } catch (const rules::XMLException& error) {
        // Malformed XML counts as unreadable input, other runtime errors as a general failure.
        // Exceptions outside these two, such as std::bad_alloc, go on to the caller.
        logError("XMLException aufgetreten, Nachricht: ", error.what());
        return Rueckgabe::EingabeUnlesbar;
    } catch (const std::runtime_error& error) {
        logError("Laufzeitfehler aufgetreten, Nachricht: ", error.what());
        return Rueckgabe::AllgemeinerFehler;
    }
    logDetail("Ende einlesen XML.");
    block.setDxmlAngaben(steuerung.getAngaben());

    // The reader can also return normally and leave errors in the list. One is enough to refuse
    // the payload, though the block may hold values by then.
    if (!fehler.empty()) {
        logEinlesefehler(fehler);
        return Rueckgabe::EingabeUnlesbar;
    }
    return Rueckgabe::Ok;
}

} // namespace zaro::qir2
