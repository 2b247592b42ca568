#pragma once

#include "rules/runtime/command/validation_command.h"
#include "rules/runtime/controller/main_validator_controller.h"
#include "tests/rules/testform.h"
#include "tests/support/recording_logger.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace dravikrules_39_0 {

using Controller = MainValidatorController;

inline constexpr Wahrheit Wahr = Wahrheit::Wahr;
inline constexpr Wahrheit Auslassung = Wahrheit::WahrDurchAuslassung;
inline constexpr Wahrheit Falsch = Wahrheit::Falsch;

/// "3/2", followed by "+" when it may be larger and "-" when it may be smaller; "?" when it is undefined.
std::string zeige(const QIRRationalNumber& zahl);
/// "Betrag@-2@1@2@1": the last segment, the Untersachbereich and the indices.
std::string zeige(const IIdentifier& identifier);

/// Runs the real command over the test form, with a function in place of the rules.
/// Identifiers are written as templates are: "Betrag@-2@1@2@1".
class Testlauf final : private IValidatorIntern {
public:
    using Werte = std::vector<std::pair<std::string, std::string>>;
    using Regeln = std::function<void(Controller&)>;

    explicit Testlauf(const Werte& werte = {}, const IMetaDataValidierung& form = testform::validierung());
    explicit Testlauf(std::initializer_list<Werte::value_type> werte) : Testlauf(Werte(werte)) {}

    /// Both answer whether rules would have been run.
    bool pruefeFormal() { return starte({}, nullptr); }
    bool pruefeFormal(const std::vector<std::string>& felder) { return starte({}, &felder); }
    /// Both fail the test unless the rules were run.
    void voll(Regeln regeln) { EXPECT_TRUE(starte(std::move(regeln), nullptr)); }
    void teil(const std::vector<std::string>& felder, Regeln regeln)
    {
        EXPECT_TRUE(starte(std::move(regeln), &felder));
    }

    RtExternalIdentifier id(const std::string& text) const;
    /// Templates and lists live as long as this object.
    const RtIdentifierTemplate& feld(std::string_view text, const IIterationFilter* filter = nullptr);
    Templates felder(std::initializer_list<std::string_view> texte, const IIterationFilter* filter = nullptr);
    Vorkommen vorkommen(std::string_view text) { return fromTemplate(feld(text), {}); }

    /// Each as its message id and its identifier.
    std::vector<std::string> befunde() const;

    const IMetaDataValidierung& meta;
    DatenImpl daten;
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    ErgebnisFacade ergebnis;
    IErgebnis* ziel = &ergebnis;
    tolvaren::test::RecordingLogger logger;
    RelevanteFeldTabelle tabelle; ///< What the last partial run gave its rules.

private:
    bool starte(Regeln regeln, const std::vector<std::string>* felder);

    void preliminaryRegeln(Controller&) const override {}
    void alleRegeln(Controller& controller, const ValidierungsModus&) const override { lauf_(controller, {}); }
    void teilValidierung(Controller& controller, const ValidierungsModus&,
                         const RelevanteFeldTabelle& felder) const override
    {
        lauf_(controller, felder);
    }

    std::function<void(Controller&, const RelevanteFeldTabelle&)> lauf_;
    std::deque<RtIdentifierTemplate> templates_;
    std::deque<std::vector<const RtIdentifierTemplate*>> listen_;
};

/// Leaves out the states that have this index at this position.
struct OhneIndex final : IIterationFilter {
    OhneIndex(std::size_t p, long i) : position(p), index(i) {}
    bool akzeptiert(const IterationState& zustand) const override { return zustand.getIndex(position) != index; }

    std::size_t position;
    long index;
};

} // namespace dravikrules_39_0
