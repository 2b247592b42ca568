#pragma once

#include "rules/runtime/controller/runtime_controller.h"
#include "rules/runtime/report/ergebnis.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

/// The controller that a rule receives: it also knows which rule is running, and reports for it.
/// A report names its field by path or unique name, and the field's occurrence by the state's tuple.
class MainValidatorController final : public RuntimeController {
public:
    MainValidatorController(IErgebnis& ergebnis, RunState& runState, ValidationLogger& logger)
        : RuntimeController(runState, logger), ergebnis_(ergebnis)
    {}

    /// Every rule calls this first. The path is borrowed until the next call.
    /// With `externeUSBNummer`, reports carry the sender's Untersachbereich number in place of the run's own.
    void setzeAktuelleRegel(std::string_view pfad, Meldungsart meldungsart, bool externeUSBNummer = false)
    {
        aktuelleRegel_ = pfad;
        meldungsart_ = meldungsart;
        externeUSBNummer_ = externeUSBNummer;
    }

    /// Reports an error or a hint, as the current rule is one or the other. The placeholders of the text are expanded.
    void fuegeMeldungEin(std::string_view feld, const IterationState& z, std::string_view meldungsId,
                         Kategorie kategorie, std::string_view text);
    void fuegeWertFehlerEin(std::string_view feld, const IterationState& z, std::string_view meldungsId,
                            std::string_view text);
    /// Reports that the rule could not be evaluated.
    void meldeAusnahme(std::string_view feld, const IterationState& z, std::string_view meldungsId,
                       const std::exception& ausnahme);
    /// Reports a formal error that a rule has found, and excludes the field from the rules that follow.
    void meldeFormalenFehler(std::string_view feld, const IterationState& z, std::string_view schluessel, int fehlerId,
                             bool mitLogzeile = true);

    std::string expandiereText(const IterationState& z, std::string_view text) const;

    /// Throws `ValidatorException` when the caller has given no such condition, or when the condition throws.
    Wahrheit pruefeApplikationsBedingung(std::string_view name, const Vorkommen& feld) const;

    void regelWirdGeprueft(std::string_view regel) const { logger_.regelWirdGeprueft(regel); }
    void regelNichtAusgewertet(std::string_view grund) const override;

    /// Narrows this controller and its run to the fields that the run state holds to be relevant.
    void bereiteTeilvalidierungVor();

private:
    void melde(std::string_view feld, const IterationState& z, std::string_view meldungsId, Kategorie kategorie,
               std::string_view fertigerText);
    std::vector<RtExternalIdentifier> referenzierteFelder(const IterationState& z) const;

    IErgebnis& ergebnis_;
    std::string_view aktuelleRegel_;
    Meldungsart meldungsart_ = Meldungsart::Fehler;
    bool externeUSBNummer_ = false;
};

/// The category under which a condition that is not false is reported.
constexpr Kategorie alsKategorie(Wahrheit bedingung)
{
    return bedingung == Wahrheit::Wahr ? Kategorie::WERT_FEHLER : Kategorie::AUSLASSUNGS_FEHLER;
}

} // namespace dravikrules_39_0
