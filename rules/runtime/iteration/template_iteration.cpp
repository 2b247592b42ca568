/*
 * Turns index states into occurrences of an element. A template iteration resolves its ranges
 * against the outer state when it is built, and its semantic index whenever an iterator is
 * created; the iterator then copies each tuple into one reused occurrence. The nested iteration
 * runs several inner templates under each state of an outer one by pinning their leading positions
 * to the outer tuple. Limits taken from the run shrink the ranges and belong before the reading.
 */
#include "rules/runtime/iteration/template_iteration.h"

#include "rules/runtime/run/meta_auskunft.h"
#include "rules/runtime/run/run_state.h"

#include <algorithm>
#include <array>

namespace dravikrules_39_0 {

// Keeps a pointer to `aussen`, which must therefore outlive this object and its use.
TemplateIteration::TemplateIteration(const RtIdentifierTemplate& vorlage, const IterationState& aussen)
    : element_(&vorlage.getElement()), kategorie_(vorlage.getText()),
      semanticIndexTemplate_(vorlage.getSemanticIndexTemplate()), aussen_(&aussen),
      iteration_(IndexIteration::ausTemplate(vorlage, aussen))
{}

TemplateIteration::TemplateIteration(const Formmodell& modell, const RtInternalIdentifier& identifier,
                                     const IterationState& aussen)
    : element_(&holeElement(modell, identifier.getPfad())), kategorie_(identifier.getKategorie()),
      semanticIndexTemplate_(SemanticIndexTemplate::ausSpec(modell, identifier.getSemanticIndexSpec())),
      aussen_(&aussen), iteration_(IndexIteration::ausIdentifier(identifier, aussen))
{}

TemplateIterator TemplateIteration::createIterator() const&
{
    return TemplateIterator(*this);
}

Vorkommen TemplateIteration::erstesIdentifier() const
{
    return createIterator().next();
}

bool TemplateIteration::begrenzeObergrenze(std::size_t position, long grenze)
{
    return iteration_.begrenzeObergrenze(position, grenze);
}

bool TemplateIteration::begrenzeVoll(const RunState& runState)
{
    const std::array abschnitt{erstesPfadSegment(element_->pfad)};
    // Two separate results, because `||` on the calls themselves would skip the second limit once
    // the first had taken effect.
    const bool untersachbereich = begrenzeObergrenze(0, runState.hoechsteUntersachbereichNummerIn(abschnitt));
    const bool ebenen = begrenzeMitMaske(runState, PositionsMaske(), 1);
    return untersachbereich || ebenen;
}

bool TemplateIteration::begrenzeMitMaske(const RunState& runState, const PositionsMaske& maske,
                                         std::size_t erstePosition)
{
    const bool zeile = istFeld() && maske.istZeileFrei() &&
                       begrenzeObergrenze(anzahlPositionen() - 1, runState.getHoechsterLetzterIndex());
    const bool ebenen = begrenzeEbenen(runState, maske, erstePosition);
    return zeile || ebenen;
}

bool TemplateIteration::begrenzeEbenen(const RunState& runState, const PositionsMaske& maske, std::size_t erstePosition)
{
    bool gesenkt = false;
    // A field's last position is its row, which has a limit of its own. Of four positions,
    // starting from 1, a field has 1 and 2 limited here, a container 1 to 3.
    const std::size_t ende = anzahlPositionen() - (istFeld() ? 1 : 0);
    for (std::size_t position = erstePosition; position < ende; ++position) {
        if (maske.istFrei(position) && begrenzeObergrenze(position, runState.getAnzahl(position))) {
            gesenkt = true;
        }
    }
    return gesenkt;
}

bool TemplateIteration::istImTeillaufAusgeschlossen(const RunState& runState, bool mitGruppen) const
{
    const RelevanzTabelle& relevante = runState.getRelevanteFeldMap();
    if (!relevante.hatEintrag(*element_)) {
        return true;
    }
    for (std::size_t position = 0; position < anzahlPositionen(); ++position) {
        if (istBereich(position) && relevante.istFestgelegt(*element_, position)) {
            return true;
        }
    }
    if (!runState.istAuswertbar(erstesIdentifier(), mitGruppen)) {
        return true;
    }
    const RtIdentifierTemplate* schluesselFeld = semanticIndexTemplate_.getTemplate();
    return schluesselFeld != nullptr &&
           TemplateIteration(*schluesselFeld, *aussen_).istImTeillaufAusgeschlossen(runState, mitGruppen);
}

// `hatEigenenSchluessel_` reads the resolved spec, so it must stay declared after `aktuell_`.
TemplateIterator::TemplateIterator(const TemplateIteration& expansion)
    : iterator_(expansion.iteration_), aktuell_{expansion.element_,
                                                {},
                                                std::string(expansion.kategorie_),
                                                expansion.semanticIndexTemplate_.aufloesen(*expansion.aussen_)},
      hatEigenenSchluessel_(!aktuell_.spec.istKeine())
{}

const Vorkommen& TemplateIterator::next()
{
    // A reference into the iterator: tuple and key have to be taken over before `weiter` changes
    // them. The returned occurrence is likewise overwritten by the next call.
    const IterationState& zustand = iterator_.aktuell();
    aktuell_.tupel = zustand.getIndizes();
    if (const auto index = std::ranges::find(aktuell_.tupel, IndexSchluesselPosition); index != aktuell_.tupel.end()) {
        *index = IndexSemantisch;
        if (!hatEigenenSchluessel_) {
            aktuell_.spec = SemanticIndexSpec(zustand.getSchluessel());
        }
    }
    iterator_.weiter();
    return aktuell_;
}

// The iterators point to `aussen_` and to the elements of `innen_`, so `innen_` is filled
// completely before the first inner iterator is created.
NestedTemplateIteration::NestedTemplateIteration(const RtIdentifierTemplate& aussen, Templates innen,
                                                 const IterationState& zustand)
    : aussen_(IndexIteration::ausTemplate(aussen, zustand)), aussenIterator_(aussen_)
{
    for (const RtIdentifierTemplate* vorlage : innen) {
        innen_.emplace_back(*vorlage, zustand);
    }
    weiterAussen();
}

bool NestedTemplateIteration::istImTeillaufAusgeschlossen(const RunState& runState, bool mitGruppen) const
{
    return std::ranges::any_of(innen_, [&](const TemplateIteration& expansion) {
        return expansion.istImTeillaufAusgeschlossen(runState, mitGruppen);
    });
}

void NestedTemplateIteration::begrenze(const RunState& runState, const PositionsMaske& maske)
{
    for (std::size_t position = 0; position < aussen_.anzahlPositionen(); ++position) {
        if (maske.istFrei(position)) {
            aussen_.begrenzeObergrenze(position, runState.getAnzahl(position));
        }
    }
    aussen_.setzeExistenzpruefung(runState.getIndexBaum());
    for (TemplateIteration& expansion : innen_) {
        expansion.begrenzeMitMaske(runState, maske, aussen_.anzahlPositionen());
        expansion.setzeExistenzpruefung(runState.getIndexBaum());
    }
    // The old iterator has already moved past the first outer state under the former bounds. The
    // new one starts over, so calling this after `next` would deliver occurrences again.
    aussenIterator_ = aussen_.createIterator();
    weiterAussen();
}

// Under one outer state the inner templates run one after the other: with outer 1..2 and inner A
// and B, first A at 1, B at 1, then A at 2, B at 2. Without inner templates the outer states pass
// unused and the result is null.
const Vorkommen* NestedTemplateIteration::next()
{
    while (laeuft_) {
        if (aktuellerInnen_ == innenIteratoren_.size()) {
            weiterAussen();
        } else if (TemplateIterator& innen = innenIteratoren_[aktuellerInnen_]; innen.hasNext()) {
            return &innen.next();
        } else {
            ++aktuellerInnen_;
        }
    }
    return nullptr;
}

void NestedTemplateIteration::weiterAussen()
{
    laeuft_ = aussenIterator_.hasNext();
    if (!laeuft_) {
        return;
    }
    const Indizes& tupel = aussenIterator_.aktuell().getIndizes();
    innenIteratoren_.clear();
    for (TemplateIteration& expansion : innen_) {
        for (std::size_t position = 0; position < tupel.size(); ++position) {
            expansion.setzeGrenzen(position, tupel[position]);
        }
        innenIteratoren_.emplace_back(expansion);
    }
    aktuellerInnen_ = 0;
    // Comes last, because `tupel` refers to the iterator's current state. `laeuft_` thus speaks of
    // the state just loaded and stays true while the last one is read.
    aussenIterator_.weiter();
}

} // namespace dravikrules_39_0
