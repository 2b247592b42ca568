#pragma once

#include "plugin/steps/step.h"

// Checks of any kind of payload block.
namespace zaro::qir2 {

/// The request's Testmerker is the expected one.
class CheckTestmerker final : public INutzdatenProcessingStep {
public:
    explicit CheckTestmerker(std::string expected) : expected_(std::move(expected)) {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    std::string expected_;
};

/// The authentication field is filled exactly when the transmission is authenticated.
class CheckAuthentification final : public INutzdatenProcessingStep {
public:
    explicit CheckAuthentification(QIRIdentifier feld) : feld_(std::move(feld)) {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    QIRIdentifier feld_;
};

/// The sender has filled no field that is marked as inserted later on.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp& meta) : meta_(meta) {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    const rules::IMetaDatenartVZApp& meta_;
};

} // namespace zaro::qir2
