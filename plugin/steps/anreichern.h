#pragma once

#include "plugin/steps/step.h"

#include <functional>
#include <set>

// Steps that add to the declaration and its transfer.
namespace zaro::qir2 {

/// Stores a text of the block, trimmed, as one of its values. An empty text is not stored.
class AnreichernContent final : public INutzdatenProcessingStep {
public:
    using Getter = std::function<std::string(const QIRDaten&)>;

    AnreichernContent(Getter getter, QIRIdentifier ziel) : getter_(std::move(getter)), ziel_(std::move(ziel)) {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    Getter getter_;
    QIRIdentifier ziel_;
};

/// Three random characters that contain none of the excluded texts.
std::string erzeugeTeleNummer(const std::set<std::string>& excluded);

/// Gives block and result a new tele number. With `addToBlock` it becomes a value of the payload too.
class AnreichernTeleNummer final : public IErklProcessingStep {
public:
    explicit AnreichernTeleNummer(bool addToBlock) : addToBlock_(addToBlock) {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    bool addToBlock_;
};

/// Makes the reference that stands in for the tax number of a declaration that has none yet.
class IOrdnungsbegriff {
public:
    virtual ~IOrdnungsbegriff() = default;

    /// Shorter than 13 characters when the declaration lacks a part of it.
    virtual std::string erzeuge(const iface::IAuftragsParameter& parameter, const QIRErklDaten& block,
                                const ProcessingContext& context) const = 0;
};

/// Gives a declaration without tax number its reference: as a value of its own with `addToBlock`, else as `StNr`.
/// It must run after `AnreichernTeleNummer`.
class AnreichernOrdnungsbegriff final : public IErklProcessingStep {
public:
    AnreichernOrdnungsbegriff(std::unique_ptr<IOrdnungsbegriff> generator, bool addToBlock)
        : generator_(std::move(generator)), addToBlock_(addToBlock)
    {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRErklDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;

private:
    std::unique_ptr<IOrdnungsbegriff> generator_;
    bool addToBlock_;
};

/// Addresses the transfer to the Land of the first block's tax office.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    iface::Rueckgabe execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                             VerarbeitungsErgebnis& ergebnis) const override;
};

} // namespace zaro::qir2
