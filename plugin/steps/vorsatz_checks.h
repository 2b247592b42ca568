#pragma once

#include "plugin/steps/step.h"

// Checks of a declaration's recipient and of how its notice is to come back.
namespace zaro::qir2 {

/// The recipient is a known tax office, and the one that issued the tax number.
class CheckErklEmpfaenger final : public IErklProcessingStep {
public:
    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;
};

/// The way back is "INTERNET" when the notice will be collected, and otherwise not given.
class CheckRueckuebermittlungE final : public IErklProcessingStep {
public:
    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;
};

/// The key for the way back is a valid public key, or the id of a maker that may stand for one.
/// A host that cannot check public keys has them all accepted.
class CheckSchluesselRueckuebermittlungE final : public IErklProcessingStep {
public:
    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;
};

} // namespace zaro::qir2
