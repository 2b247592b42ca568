/*
 * Wraps the fixed pipeline of this form as a single step, so that callers need only a validator to
 * run it.
 */
#pragma once

#include "plugin/steps/step.h"
#include "rules/runtime/command/dr_validator.h"

namespace zaro::ustt93 {

/// All that happens to a declaration between reading and the result document.
class UStT93ProcessingSteps final : public qir2::IProcessingStep {
public:
    explicit UStT93ProcessingSteps(const rules::IDRValidator& validator);

    iface::Rueckgabe execute(iface::IAuftrag& auftrag, const qir2::ProcessingContext& context,
                             qir2::VerarbeitungsErgebnis& ergebnis) const override
    {
        return steps_.execute(auftrag, context, ergebnis);
    }
    // Adds nothing for this wrapper itself, only for the steps inside.
    int countSteps(std::string_view typeName) const override { return steps_.countSteps(typeName); }

private:
    // The composite keeps only a view of its name, which a literal always outlives.
    qir2::ProcessingSteps steps_{"USt-T93-Verarbeitung"};
};

} // namespace zaro::ustt93
