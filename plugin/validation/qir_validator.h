#pragma once

#include "plugin/steps/step.h"
#include "plugin/validation/applikationsbedingung.h"
#include "rules/runtime/command/dr_validator.h"

namespace zaro::qir2 {

/// The step that runs the formal check and the form's rules over a block.
class QirValidator final : public INutzdatenProcessingStep {
public:
    /// With `contextCheck`, a container that was delivered without content is an error.
    QirValidator(const rules::IDRValidator& validator, bool contextCheck)
        : validator_(validator), contextCheck_(contextCheck)
    {}

    /// Takes the place of an earlier condition of that name.
    void addApplikationsbedingung(std::string name, std::unique_ptr<QirApplikationsbedingung> bedingung);

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    iface::Rueckgabe runRules(bool partial, const QIRDaten& block, const rules::ValidierungsModus& modus,
                              rules::IErgebnis& sink, rules::ILogger& logger) const;

    const rules::IDRValidator& validator_;
    bool contextCheck_;
    rules::ApplikationsBedingungen bedingungen_;
    std::vector<std::unique_ptr<QirApplikationsbedingung>> ownedBedingungen_;
};

} // namespace zaro::qir2
