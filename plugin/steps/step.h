#pragma once

#include "host/api/auftrag.h"
#include "host/api/rueckgabe.h"
#include "plugin/base/data/erkl_daten.h"
#include "plugin/base/host/log.h"
#include "plugin/base/host/processing_context.h"
#include "plugin/ergebnis/verarbeitungs_ergebnis.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zaro::qir2 {

/// The graver of two codes: `Ok`, `Hinweise`, `RegelFehler`, then any failure. Of two failures the first stays.
iface::Rueckgabe combineReturnCodes(iface::Rueckgabe current, iface::Rueckgabe next);

/// Findings let the pipeline go on; a failure stops it.
bool canContinue(iface::Rueckgabe code);

/// One step of a pipeline. It holds only its configuration; the `Subject` is what it works on.
template <class... Subject>
class IStep {
public:
    virtual ~IStep() = default;

    virtual iface::Rueckgabe execute(Subject&... subject, const ProcessingContext& context,
                                     VerarbeitungsErgebnis& ergebnis) const = 0;

    /// How many steps in this one, itself included, are of the class that `typeid` names so. Composites do not count.
    virtual int countSteps(std::string_view typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

using IProcessingStep = IStep<iface::IAuftrag>;
using INutzdatenProcessingStep = IStep<const iface::IAuftragsParameter, QIRDaten>;
using IErklProcessingStep = IStep<const iface::IAuftragsParameter, QIRErklDaten>;

template <class Step>
class Composite;

/// Runs its steps in order until one fails. With a name, which must outlive it, it logs its begin and end.
template <class... Subject>
class Composite<IStep<Subject...>> final : public IStep<Subject...> {
public:
    explicit Composite(std::string_view name = {}) : name_(name) {}

    void add(std::unique_ptr<IStep<Subject...>> step) { steps_.push_back(std::move(step)); }

    iface::Rueckgabe execute(Subject&... subject, const ProcessingContext& context,
                             VerarbeitungsErgebnis& ergebnis) const override
    {
        logName("Beginne Verarbeitung von ");
        iface::Rueckgabe code = iface::Rueckgabe::Ok;
        for (auto step = steps_.begin(); step != steps_.end() && canContinue(code); ++step) {
            code = combineReturnCodes(code, (*step)->execute(subject..., context, ergebnis));
        }
        logName("Beende Verarbeitung von ");
        return code;
    }

    int countSteps(std::string_view typeName) const override
    {
        int count = 0;
        for (const auto& step : steps_) {
            count += step->countSteps(typeName);
        }
        return count;
    }

private:
    void logName(std::string_view event) const
    {
        if (!name_.empty()) {
            logDetail(event, name_);
        }
    }

    std::string_view name_;
    std::vector<std::unique_ptr<IStep<Subject...>>> steps_;
};

using ProcessingSteps = Composite<IProcessingStep>;
using NutzdatenProcessingSteps = Composite<INutzdatenProcessingStep>;
using ErklProcessingSteps = Composite<IErklProcessingStep>;

/// Runs a step over each payload block of the request, until it fails.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

    iface::Rueckgabe execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                             VerarbeitungsErgebnis& ergebnis) const override;
    int countSteps(std::string_view typeName) const override;

private:
    std::unique_ptr<INutzdatenProcessingStep> step_;
};

/// Runs a step that needs the block to be a declaration, and fails for any other block.
class ErklProcessingStepAdapter final : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::unique_ptr<IErklProcessingStep> step) : step_(std::move(step)) {}

    iface::Rueckgabe execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const override;
    int countSteps(std::string_view typeName) const override;

private:
    std::unique_ptr<IErklProcessingStep> step_;
};

} // namespace zaro::qir2
