/*
 * Runs processing steps over the payload blocks of a request and folds their return codes into
 * one. Each code is mapped to a Severity; that rank decides which of two codes is kept and whether
 * a loop goes on. LoopNutzdaten hands the blocks one after another to its inner step, and
 * ErklProcessingStepAdapter narrows a block to QIRErklDaten before it passes the call on.
 */
#include "plugin/steps/step.h"

#include "plugin/base/data/nutzdaten_liste.h"
#include "plugin/base/host/progress.h"

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;

// The order of the enumerators is the ranking that combineReturnCodes compares, so a new one must
// go in at its rank.
enum class Severity { None, Hints, Errors, Failure };

Severity severityOf(Rueckgabe code)
{
    switch (code) {
    case Rueckgabe::Ok: return Severity::None;
    case Rueckgabe::Hinweise: return Severity::Hints;
    case Rueckgabe::RegelFehler: return Severity::Errors;
    // A code not listed above counts as a failure and stops the pipeline, e.g.
    // InkonsistenterZustand.
    default: return Severity::Failure;
    }
}

} // namespace

Rueckgabe combineReturnCodes(Rueckgabe current, Rueckgabe next)
{
    return severityOf(next) > severityOf(current) ? next : current;
}

bool canContinue(Rueckgabe code)
{
    return severityOf(code) != Severity::Failure;
}

Rueckgabe LoopNutzdaten::execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                                 VerarbeitungsErgebnis& ergebnis) const
{
    QIRNutzdatenListe* liste = expectNutzdatenListe(auftrag);
    if (liste == nullptr) {
        return Rueckgabe::InkonsistenterZustand;
    }
    const iface::IAuftragsParameter& parameter = auftrag.getParameter();
    Progress progress(context.getContext(), iface::Phase::Verarbeiten, liste->size());
    Rueckgabe code = Rueckgabe::Ok;
    // An empty list gives Ok. A block with RegelFehler does not end the loop, a failing one does.
    for (std::size_t i = 0; i < liste->size() && canContinue(code); ++i) {
        progress.report(i);
        code = combineReturnCodes(code, step_->execute(parameter, liste->at(i), context, ergebnis));
    }
    progress.finish();
    return code;
}

int LoopNutzdaten::countSteps(std::string_view typeName) const
{
    // typeid in the base sees the dynamic type, so the loop itself is counted when its own class
    // is asked for.
    return IStep::countSteps(typeName) + step_->countSteps(typeName);
}

Rueckgabe ErklProcessingStepAdapter::execute(const iface::IAuftragsParameter& parameter, QIRDaten& block,
                                             const ProcessingContext& context, VerarbeitungsErgebnis& ergebnis) const
{
    auto* erklaerung = dynamic_cast<QIRErklDaten*>(&block);
    if (erklaerung == nullptr) {
        logError("Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
        return Rueckgabe::InkonsistenterZustand;
    }
    return step_->execute(parameter, *erklaerung, context, ergebnis);
}

int ErklProcessingStepAdapter::countSteps(std::string_view typeName) const
{
    return IStep::countSteps(typeName) + step_->countSteps(typeName);
}

} // namespace zaro::qir2
