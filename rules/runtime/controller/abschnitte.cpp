/*
 * Answers questions of the rules about which occurrences of a group exist and whether their
 * numbers have gaps. The variants that take an iteration state first resolve the index and then
 * hand over to those without one, which read the rows from the run state by Untersachbereich. The
 * checks for a missing group and for gaps in sections or rows do not look for a finding in a
 * partial run.
 */
#include "rules/runtime/controller/runtime_controller.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

// Works for distinct numbers from 1 upwards, where the highest equals the count only if none is
// missing. {1, 2, 4} has a gap as 4 is not 3, and so has {2}, because the 1 is missing. An empty
// set has none.
bool hatLuecke(const std::set<long>& nummern)
{
    return !nummern.empty() && *nummern.rbegin() != std::ssize(nummern);
}

} // namespace

Wahrheit RuntimeController::existiertContainer(std::string_view name, long index, int untersachbereich,
                                               const IterationState& z, const RtIdentifierTemplate& container) const
{
    return existiertContainerOhneState(name, loeseIndexAuf(name, index, z, container), untersachbereich);
}

// With rows 1 and 2 in Untersachbereich 1 and row 5 in Untersachbereich 2, index 5 exists if any
// Untersachbereich will do, but not in the first. An open index asks only for an entry of the
// group, whatever its rows.
Wahrheit RuntimeController::existiertContainerOhneState(std::string_view name, long index, int untersachbereich) const
{
    const auto enthaelt = [&](const std::set<long>& zeilen) {
        return index == IndexBeliebig || zeilen.contains(index);
    };
    if (untersachbereich != IndexBeliebig) {
        const std::set<long>* zeilen = runState_.getZeilen(name, untersachbereich);
        return alsWahrheit(zeilen != nullptr && enthaelt(*zeilen));
    }
    const RunState::Abschnitt* abschnitt = runState_.getAbschnitt(name);
    return alsWahrheit(abschnitt != nullptr &&
                       std::ranges::any_of(*abschnitt, enthaelt, &RunState::Abschnitt::value_type::second));
}

Wahrheit RuntimeController::existiertContainerNicht(std::string_view name, long index, int untersachbereich,
                                                    const IterationState& z,
                                                    const RtIdentifierTemplate& container) const
{
    return existiertContainerNichtOhneState(name, loeseIndexAuf(name, index, z, container), untersachbereich);
}

Wahrheit RuntimeController::existiertContainerNichtOhneState(std::string_view name, long index,
                                                             int untersachbereich) const
{
    return durchAuslassung(!istTeillauf() &&
                           existiertContainerOhneState(name, index, untersachbereich) == Wahrheit::Falsch);
}

/// The first index that a key names; any other index as it is.
long RuntimeController::loeseIndexAuf(std::string_view name, long index, const IterationState& z,
                                      const RtIdentifierTemplate& container) const
{
    if (index == IndexSchluesselPosition && !z.istLeer()) {
        return runState_.vorkommenInOberstemGruppe(name, z.getSchluessel());
    }
    if (index == IndexSemantisch) {
        // When the template yields no specification for this state, the index is returned
        // unresolved.
        if (const SemanticIndexSpec spec = container.getSemanticIndexTemplate().aufloesen(z); !spec.istKeine()) {
            return runState_.vorkommenInOberstemGruppe(name, runState_.getSchluesselText(spec));
        }
    }
    return index;
}

// Looks for gaps between the Untersachbereiche of the group, not between its rows. The internal
// keys are translated to external numbers first, and entries without one are left out.
Wahrheit RuntimeController::sindContainerZeilenLueckenhaft(std::string_view name) const
{
    const RunState::Abschnitt* abschnitt = runState_.getAbschnitt(name);
    if (istTeillauf() || abschnitt == nullptr) {
        return Wahrheit::Falsch;
    }
    std::set<long> nummern;
    for (const auto& eintrag : *abschnitt) {
        if (const auto nummer = runState_.getUntersachbereiche().findeExterneNummer(eintrag.first)) {
            nummern.insert(*nummer);
        }
    }
    return durchAuslassung(hatLuecke(nummern));
}

Wahrheit RuntimeController::sindZeilenLueckenhaft(std::string_view name, int untersachbereich) const
{
    const std::set<long>* zeilen = runState_.getZeilen(name, untersachbereich);
    return durchAuslassung(!istTeillauf() && zeilen != nullptr && hatLuecke(*zeilen));
}

// The indices of all given fields go into one set, so they may fill each other's gaps: one field
// set at 1 and 3 and another at 2 give an unbroken row. A single excluded occurrence ends the
// search with Falsch, and occurrences with another status add nothing.
Wahrheit RuntimeController::sindIndizesLueckenlos(const IterationState& z, Templates felder) const
{
    std::set<long> indizes;
    const auto sammle = [&](const Vorkommen& feld) {
        const FeldStatus status = getFeldStatus(feld);
        if (status == FeldStatus::Gesetzt) {
            indizes.insert(feld.tupel.at(2));
        }
        return status == FeldStatus::Ausgeschlossen;
    };
    for (const RtIdentifierTemplate* feld : felder) {
        if (TemplateIteration(*feld, z).trifftEines(sammle)) {
            return Wahrheit::Falsch;
        }
    }
    // Without the test for empty, fields of which none is set would count as unbroken.
    return durchAuslassung(!indizes.empty() && !hatLuecke(indizes));
}

} // namespace dravikrules_39_0
