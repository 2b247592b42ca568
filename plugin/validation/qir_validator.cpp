#include "plugin/validation/qir_validator.h"

#include "plugin/base/host/logger_adapter.h"
#include "plugin/steps/inspect_values.h"
#include "plugin/validation/daten_wrapper.h"
#include "plugin/validation/defdaten_steuernummer.h"
#include "plugin/validation/ergebnis_adapter.h"
#include "plugin/validation/meta_walks.h"
#include "plugin/validation/test_datum.h"
#include "rules/runtime/report/exceptions.h"

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;

/// Where a partial check finds the fields of the first page.
constexpr std::string_view PartialCheckKontext = "/ESt1A";

rules::Regelart regelartFor(const iface::IAuftragsParameter& parameter)
{
    if (!parameter.isHinweiseAusgeben()) {
        return rules::Regelart::FEHLER;
    }
    return parameter.isFehlerAusgeben() ? rules::Regelart::ALLE : rules::Regelart::HINWEIS;
}

/// The reader stores an element without children as a value, even when the form knows it as a container.
bool reportEmptyContainers(const QIRDaten& block, const rules::IMetaDatenartVZApp& meta,
                           VerarbeitungsErgebnis& ergebnis)
{
    return inspectValues(block, meta, [&](const QIRIdentifier& identifier, const rules::Formmodell& modell) {
        if (modell.findeContainer(identifier.getName()) == nullptr) {
            return;
        }
        const std::string pfad = block.getPfad(identifier);
        const std::string text = "Der Kontext '" + pfad + "' ist leer.";
        ergebnis.addFehlerEintrag({
            .nutzdatenticket = block.getNutzdatenTicket(),
            .feldidentifikator = pfad,
            .lfdNrVordruck = std::to_string(identifier.getIndizes().front()),
            .regelName = "formalePruefung",
            .fachlicheId = "kontextLeer",
            .text = text,
        });
        logInfo(text);
    });
}

std::unique_ptr<QIRDaten> makeWrapper(const QIRDaten& block, const rules::IMetaDatenartVZApp& meta)
{
    if (const auto* erklaerung = dynamic_cast<const QIRErklDaten*>(&block)) {
        return std::make_unique<QIRErklDatenWrapper>(*erklaerung, meta);
    }
    return std::make_unique<QIRDatenWrapper>(block, meta);
}

Rueckgabe verdict(std::size_t fehler, int hinweise)
{
    if (fehler > 0) {
        logInfo("Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return Rueckgabe::RegelFehler;
    }
    if (hinweise > 0) {
        logInfo("Es wurden ", hinweise, " Hinweise gefunden");
        return Rueckgabe::Hinweise;
    }
    logDetail("Beende Validierung: Keine Fehler gefunden");
    return Rueckgabe::Ok;
}

} // namespace

void QirValidator::addApplikationsbedingung(std::string name, std::unique_ptr<QirApplikationsbedingung> bedingung)
{
    ownedBedingungen_.push_back(std::move(bedingung));
    bedingungen_.insert_or_assign(std::move(name), ownedBedingungen_.back().get());
}

Rueckgabe QirValidator::execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                                const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    QirLoggerAdapter logger(context.getContext());
    const DefdatenSteuernummerImpl defdaten(context.getDefinitionsdaten());
    rules::ValidierungsModus modus{.defdatenSteuernummer = &defdaten, .regelart = regelartFor(parameter)};
    if (const Rueckgabe code = applyTestDatum(context.getContext(), parameter, modus); code != Rueckgabe::Ok) {
        return code;
    }

    const rules::IMetaDatenartVZApp& meta = validator_.getMeta();
    const std::size_t earlierFehler = ergebnis.getFehler().size();
    if (contextCheck_ && !reportEmptyContainers(block, meta, ergebnis)) {
        return Rueckgabe::InternerFehler;
    }

    const std::unique_ptr<QIRDaten> wrapper = contextCheck_ ? makeWrapper(block, meta) : nullptr;
    QirErgebnisAdapter sink(parameter, wrapper ? *wrapper : block, meta, ergebnis);
    for (const auto& bedingung : ownedBedingungen_) {
        bedingung->setKontext(parameter, block, context, sink);
    }
    if (const Rueckgabe code = runRules(parameter.isTeilpruefung(), block, modus, sink, logger);
        code != Rueckgabe::Ok) {
        return code;
    }
    return verdict(ergebnis.getFehler().size() - earlierFehler, sink.getAnzahlHinweise());
}

Rueckgabe QirValidator::runRules(bool partial, const QIRDaten& block, const rules::ValidierungsModus& modus,
                                 rules::IErgebnis& sink, rules::ILogger& logger) const
{
    rules::IdentifierMenge felder;
    if (partial) {
        sammleKontextFelder(PartialCheckKontext, validator_.getMeta(), felder);
    }
    try {
        // A partial check of no field would run no rule, and so accept anything.
        if (felder.empty()) {
            validator_.checkAll(block, bedingungen_, sink, modus, logger);
        } else {
            validator_.check(block, felder, bedingungen_, sink, modus, logger);
        }
    } catch (const rules::ValidatorException& error) {
        logError("Aufruf des Validators scheiterte: ", error.what());
        return Rueckgabe::InternerFehler;
    }
    return Rueckgabe::Ok;
}

} // namespace zaro::qir2
