#pragma once

#include "plugin/steps/step.h"

// Checks of the request as a whole. What they find is a failure, never a finding.
namespace zaro::qir2 {

/// There is exactly one payload block.
class NoSammeldatenAllowed final : public IProcessingStep {
public:
    iface::Rueckgabe execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                             VerarbeitungsErgebnis& ergebnis) const override;
};

/// No two blocks have the same ticket.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    iface::Rueckgabe execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                             VerarbeitungsErgebnis& ergebnis) const override;
};

/// If printing is asked for, each block's PDF file can be written. An existing file stays as it is; a new one is
/// created and removed again through the host.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    iface::Rueckgabe execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                             VerarbeitungsErgebnis& ergebnis) const override;
};

} // namespace zaro::qir2
