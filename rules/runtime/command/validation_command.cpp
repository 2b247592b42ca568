/*
 * Runs the formal check and then, if the mode and the findings permit, the rules of the form.
 * Application conditions and data go into the shared run state first, since the later steps work
 * on it. A full run checks all values and calls the preliminary rules before the others. A partial
 * run expands the given names before the formal check, which is limited to them, and builds its
 * field table afterwards.
 */
#include "rules/runtime/command/validation_command.h"

#include "rules/runtime/command/relevante_felder.h"
#include "rules/runtime/controller/main_validator_controller.h"

#include <string>
#include <utility>

namespace dravikrules_39_0 {

// The initialisers run in the order in which the members are declared. `modus_` must stay ahead of
// the conversion information and the run state, which read it after the parameter has been moved
// from.
CheckCommand::CheckCommand(const IValidatorIntern& regelmenge, ValidierungsModus modus,
                           const IMetaDataValidierung& metaDaten, ILogger& logger)
    : logger_(logger), modus_(std::move(modus)),
      konvertierungsInformation_(metaDaten.getDezimaltrenner(), modus_.darstellungsInformation, metaDaten.getVZZahl()),
      regelmenge_(regelmenge), runState_(metaDaten, modus_, konvertierungsInformation_)
{}

CheckCommand::CheckCommand(const IValidatorIntern& regelmenge, const IMetaDataValidierung& metaDaten, ILogger& logger,
                           const IDaten& daten)
    : CheckCommand(regelmenge, {}, metaDaten, logger)
{
    runState_.setzeDaten(daten);
}

void CheckCommand::pruefeFormal(const InterneIdentifierMenge& relevante, IErgebnis& ergebnis)
{
    // The qualified name is needed because the member function hides the free one. The findings
    // are kept for the decision on running the rules and for the limit of a partial run.
    formalBefund_ = dravikrules_39_0::pruefeFormal(runState_, relevante, ergebnis, logger_);
}

void CheckCommand::fuehreAlleRegelnAus(IErgebnis& ergebnis)
{
    pruefeFormal({}, ergebnis);
    if (!duerfenRegelnLaufen(ergebnis)) {
        return;
    }
    MainValidatorController controller(ergebnis, runState_, logger_);
    logInfo("Starte alleRegeln");
    regelmenge_.preliminaryRegeln(controller);
    regelmenge_.alleRegeln(controller, modus_);
}

bool CheckCommand::duerfenRegelnLaufen(const IErgebnis& ergebnis)
{
    if (modus_.pruefungsart == Pruefungsart::NurFormalOhnePflichtFeldPruefung) {
        logInfo("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        return false;
    }
    // Warnings are counted off: 2 value errors with 2 warnings let the rules run, 3 with 2
    // warnings end the run. In the other modes that get here, errors do not stop the rules.
    if (modus_.pruefungsart == Pruefungsart::GesamtPruefungMitAbbruchBeiFormalenFehlern &&
        ergebnis.getAnzahl(Kategorie::WERT_FEHLER) > formalBefund_.anzahlWarnungen) {
        logInfo("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        return false;
    }
    return true;
}

void CheckCommand::logInfo(std::string_view text)
{
    if (logger_.isInfoEnabled()) {
        logger_.info(text);
    }
}

void ValidationCommand::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis)
{
    const auto start = logger_.starteZeitmessung();
    runState_.setzeApplikationsBedingungen(bedingungen);
    runState_.setzeDaten(daten);
    fuehreAlleRegelnAus(ergebnis);
    // Also reached when the rules were not allowed to run, but not when something throws.
    logger_.getVerstricheneZeit("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::check(const IDaten& daten, const IdentifierMenge& felder,
                              const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis)
{
    const auto start = logger_.starteZeitmessung();
    runState_.setzeApplikationsBedingungen(bedingungen);
    runState_.setzeDaten(daten);
    fuehreTeilvalidierungAus(felder, ergebnis);
    logger_.getVerstricheneZeit("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::fuehreTeilvalidierungAus(const IdentifierMenge& felder, IErgebnis& ergebnis)
{
    // This can throw, and does so before anything has been reported to `ergebnis`.
    const InterneIdentifierMenge relevante = erweitereRelevanteFelder(runState_, felder);
    pruefeFormal(relevante, ergebnis);
    if (logger_.isInfoEnabled()) {
        logger_.info("Ende der formalen Ueberpruefung fuer relevante Felder - " + std::to_string(relevante.size()) +
                     " Fehler gefunden.");
    }
    if (!duerfenRegelnLaufen(ergebnis)) {
        return;
    }
    // Must follow the formal check, which supplies both the internal numbers and `maxUSB`, and
    // precede the controller's preparation and the rules.
    const RelevanteFeldTabelle tabelle = baueRelevanteFeldTabelle(runState_, relevante, formalBefund_.maxUSB);
    MainValidatorController controller(ergebnis, runState_, logger_);
    controller.bereiteTeilvalidierungVor();
    regelmenge_.teilValidierung(controller, modus_, tabelle);
}

} // namespace dravikrules_39_0
