#pragma once

#include "forms/t93_2021/zeile.h"
#include "rules/meta/model/formmodell.h"
#include "rules/runtime/iteration/identifier_template.h"

namespace dravikrules_39_0 {
class MainValidatorController;
}

namespace zaro_t93_2021 {

/// The templates that all rules share. The two differ only for the fields of repeated groups.
struct Vorlagen {
    explicit Vorlagen(const dravikrules_39_0::Formmodell& modell);

    FeldTemplates alleZeilen;
    FeldTemplates dieseZeile;
};

/// What every rule does around its condition: it becomes the current rule, walks its rows, and reports wherever the
/// condition is not false.
class Regelpruefung {
public:
    using Bedingung = Wahrheit (*)(const Zeile&);

    /// The model, the templates and the rule must outlive it.
    Regelpruefung(const dravikrules_39_0::Formmodell& modell, const Vorlagen& vorlagen, const Regel& regel,
                  Bedingung bedingung);

    const Regel& getRegel() const { return regel_; }
    /// The top-level container in which the rule lies.
    const dravikrules_39_0::ContainerInfo& getAbschnitt() const { return *container_.abschnitt; }

    /// `indizes` is never empty; it narrows the rows of a rule that lies in a repeated group.
    /// A `std::runtime_error` ends the rule and becomes its finding. Any other exception ends the run.
    void pruefe(dravikrules_39_0::MainValidatorController& controller, dravikrules_39_0::IndexSpan indizes) const;

private:
    void pruefeZeilen(dravikrules_39_0::MainValidatorController& controller, dravikrules_39_0::IndexSpan indizes) const;
    void pruefeZeile(dravikrules_39_0::MainValidatorController& controller,
                     const dravikrules_39_0::IterationState& zustand) const;
    void meldeAusnahmen(dravikrules_39_0::MainValidatorController& controller,
                        const dravikrules_39_0::IterationState& zustand, const auto& pruefung) const;

    const Regel& regel_;
    Bedingung bedingung_;
    std::string_view name_;
    const dravikrules_39_0::ContainerInfo& container_;
    const dravikrules_39_0::FeldInfo& feld_;
    bool jeZeile_;
    const FeldTemplates& templates_;
    dravikrules_39_0::IterationState ersteZeile_;
};

} // namespace zaro_t93_2021
