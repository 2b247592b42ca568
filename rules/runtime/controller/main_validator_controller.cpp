/*
 * Turns the findings of the running rule into reports, and adapts the controller to a partial
 * validation. The rule must first be set with `setzeAktuelleRegel`, because its path, its kind and
 * the choice of Untersachbereich number go into what is reported. Messages and exceptions meet in
 * `melde`, which resolves the field and the rule's referenced fields, adds the report to the
 * result and logs it. Formal errors take a path of their own, which also marks the field in the
 * run state. Application conditions are called on the rule's behalf, and their failures become
 * validator exceptions.
 */
#include "rules/runtime/controller/main_validator_controller.h"

#include "rules/meta/texts/fehler_lookup.h"
#include "rules/runtime/controller/meldungstext.h"
#include "rules/runtime/run/formaler_fehler.h"
#include "rules/runtime/run/meta_auskunft.h"

#include <algorithm>
#include <iterator>

namespace dravikrules_39_0 {

void MainValidatorController::fuegeMeldungEin(std::string_view feld, const IterationState& z,
                                              std::string_view meldungsId, Kategorie kategorie, std::string_view text)
{
    // Placeholders are expanded here and not in `melde`, which takes finished text. The temporary
    // string lives until `melde` has returned.
    melde(feld, z, meldungsId, kategorie, expandiereText(z, text));
}

void MainValidatorController::fuegeWertFehlerEin(std::string_view feld, const IterationState& z,
                                                 std::string_view meldungsId, std::string_view text)
{
    fuegeMeldungEin(feld, z, meldungsId, Kategorie::WERT_FEHLER, text);
}

void MainValidatorController::meldeAusnahme(std::string_view feld, const IterationState& z, std::string_view meldungsId,
                                            const std::exception& ausnahme)
{
    // Not expanded: a "$" in the exception's text is no placeholder.
    melde(feld, z, meldungsId, Kategorie::WERT_FEHLER,
          std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + ausnahme.what());
}

void MainValidatorController::melde(std::string_view feld, const IterationState& z, std::string_view meldungsId,
                                    Kategorie kategorie, std::string_view fertigerText)
{
    // Built with the same Untersachbereich setting as the expanded text, so both name the field
    // alike.
    const RtExternalIdentifier identifier =
        Meldungstext(runState_, z, externeUSBNummer_)
            .nachExtern(fromIterationState(holeElement(runState_.getModell(), feld), z));
    const std::vector<RtExternalIdentifier> referenzierte = referenzierteFelder(z);
    std::vector<RtExternalIdentifier> nichtGefundene;
    // These stay in the full list too; the second list only singles out the references with an
    // index that could not be resolved.
    std::ranges::copy_if(referenzierte, std::back_inserter(nichtGefundene), [](const RtExternalIdentifier& referenz) {
        return std::ranges::count(referenz.getIndizes(), IndexNichtGefunden) != 0;
    });
    const Meldung meldung{.regelName = aktuelleRegel_,
                          .meldungsId = meldungsId,
                          .identifier = identifier,
                          .text = fertigerText,
                          .kategorie = kategorie,
                          .referenzierteFelder = referenzierte,
                          .nichtGefundeneFelder = nichtGefundene};

    // The kind of the rule, not the category passed in, decides between error and hint.
    const bool istFehler = meldungsart_ == Meldungsart::Fehler;
    if (logger_.isDebugEnabled()) {
        logger_.debug(istFehler ? "Fuege Fehler ein" : "Fuege Hinweis ein");
    }
    if (istFehler) {
        ergebnis_.addFehler(meldung);
    } else {
        ergebnis_.addHinweis(meldung);
    }
    logger_.regelFeuert(aktuelleRegel_, identifier, runState_.getDaten());
}

/// The fields that the current rule reads at this state, in order and each once.
std::vector<RtExternalIdentifier> MainValidatorController::referenzierteFelder(const IterationState& z) const
{
    std::vector<RtExternalIdentifier> felder;
    for (const RtInternalIdentifier& referenz :
         runState_.getMetaDaten().getReferenzierteFeldIdentifier(aktuelleRegel_)) {
        // Each reference contributes one field, the first occurrence of its expansion at this
        // state, however many the expansion covers.
        const TemplateIteration expansion(runState_.getModell(), referenz, z);
        felder.push_back(runState_.identifierNachExtern(expansion.erstesIdentifier()));
    }
    std::ranges::sort(felder);
    // `std::unique` removes only neighbouring duplicates, so the list has to be sorted first: A,
    // B, A becomes A, A, B and then A, B.
    felder.erase(std::unique(felder.begin(), felder.end()), felder.end());
    return felder;
}

void MainValidatorController::meldeFormalenFehler(std::string_view feld, const IterationState& z,
                                                  std::string_view schluessel, int fehlerId, bool mitLogzeile)
{
    const Vorkommen vorkommen = fromIterationState(holeElement(runState_.getModell(), feld), z);
    const RtExternalIdentifier identifier = runState_.identifierNachExtern(vorkommen);
    const PruefKontext kontext = pruefKontext(runState_, ergebnis_, logger_, identifier);
    // The qualified name selects the free function; unqualified, the name would find this method,
    // which hides it.
    dravikrules_39_0::meldeFormalenFehler(kontext, schluessel, getFormalenFehlertext(fehlerId, kontext.sornModus),
                                          mitLogzeile);
    // Takes the internal occurrence, while the report above uses the external identifier. The mark
    // is what keeps later rules off the field, so it must not be dropped along with the report.
    runState_.markiereStandardwertFeld(vorkommen);
}

std::string MainValidatorController::expandiereText(const IterationState& z, std::string_view text) const
{
    return Meldungstext(runState_, z, externeUSBNummer_).expandiere(text);
}

Wahrheit MainValidatorController::pruefeApplikationsBedingung(std::string_view name, const Vorkommen& feld) const
{
    const RtExternalIdentifier identifier = runState_.identifierNachExtern(feld);
    // The common start of the error texts, for example "Applikationsbedingung 'X' für Regel 'Y' ",
    // to which each case adds its ending.
    const auto betreff = [&](std::string_view verbindung) {
        return "Applikationsbedingung '" + std::string(name) + "' " + std::string(verbindung) + " Regel '" +
               std::string(aktuelleRegel_) + "' ";
    };
    IApplikationsBed* bedingung = runState_.getApplikationsBedingung(name);
    if (bedingung == nullptr) {
        werfeValidatorException(runState_.getMetaDaten(), betreff("für") + "fehlt");
    }

    // Declared outside the `try` so that both handlers only fill in the text, and logging and
    // throwing follow once below. A condition that succeeds returns from within the `try`.
    std::string fehler;
    try {
        return alsWahrheit(bedingung->istErfuellt(runState_.getDaten(), identifier, runState_.getRelevanteFelder(),
                                                  runState_.getFehlerhafteFelderAlsMenge(), logger_.getLogger()));
    } catch (const std::exception& ausnahme) {
        fehler = betreff("in") + "wirft Exception: '" + ausnahme.what() + "'.";
    } catch (...) {
        // Conditions are supplied by the caller and may throw anything, so types not derived from
        // `std::exception` are converted as well.
        fehler = betreff("in") + "wirft unbekannte Exception";
    }
    if (logger_.isErrorEnabled()) {
        logger_.error(fehler);
    }
    werfeValidatorException(runState_.getMetaDaten(), fehler);
}

void MainValidatorController::regelNichtAusgewertet(std::string_view grund) const
{
    logger_.regelNichtAusgewertet(aktuelleRegel_, grund);
}

void MainValidatorController::bereiteTeilvalidierungVor()
{
    // Comes first, since the loop only ever adds fixed positions. One relevant field is enough to
    // fix a level for the whole mask.
    initialisierePositionsMaske();
    for (const Vorkommen& vorkommen : runState_.getRelevanteIdentifier()) {
        const FeldInfo& feld = *vorkommen.element->alsFeld();
        const IndexSpan indizes = vorkommen.getIndizes();
        // The last index is the line and is handled separately below. Writing `ebene + 1 < size`
        // avoids subtracting from an unsigned size.
        for (std::size_t ebene = 0; ebene + 1 < indizes.size() && ebene < feld.maxIndices.size(); ++ebene) {
            if (feld.maxIndices[ebene] > 1 && indizes[ebene] != IndexBeliebig) {
                // Mask level 0 belongs to the Untersachbereich, so index levels are shifted by
                // one: a tuple of three indices can fix levels 1 and 2. Levels that cannot repeat,
                // or whose index is arbitrary, stay free.
                positionsMaske_.legeFest(ebene + 1);
            }
        }
        if (feld.beschreibung->maxZeile > 1 && indizes.back() != IndexBeliebig) {
            positionsMaske_.legeZeileFest();
        }
        if (feld.maxUSB != KeinUntersachbereich && vorkommen.getUntersachbereich() != IndexBeliebig) {
            positionsMaske_.legeFest(0);
        }
    }
    // Set only after the mask is complete.
    runState_.setzeTeilvalidierungVorbereitet();
}

} // namespace dravikrules_39_0
