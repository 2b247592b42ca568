/*
 * Enumerates index tuples by backtracking. An iteration holds the bounds and borrows what thins
 * them out: a filter, a tree of existing indices and a run that supplies keys. Its iterator fills
 * one tuple in place: a descent finds the first acceptable completion, and an advance moves left
 * from the last position until one can change. Bounds are narrowed first, then the existence check
 * is set, then the iterator is created.
 */
#include "rules/runtime/iteration/index_iteration.h"

#include "rules/runtime/run/run_state.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace dravikrules_39_0 {
namespace {

/// Up to this many states, visiting them all is cheaper than asking which exist.
constexpr long KleineIteration = 100;

// Caps the product at the largest `long`. Both factors are counts and not negative, so an overflow
// can only be upward.
long malGesaettigt(long a, long b)
{
    long produkt = 0;
    return __builtin_mul_overflow(a, b, &produkt) ? std::numeric_limits<long>::max() : produkt;
}

long loeseAuf(long grenze, std::size_t position, const IterationState& aussen)
{
    return grenze == IndexAusZustand ? aussen.getIndex(position) : grenze;
}

} // namespace

IndexIteration::IndexIteration(Indizes untergrenzen, Indizes obergrenzen, const IIterationFilter* filter)
    : untergrenzen_(std::move(untergrenzen)), obergrenzen_(std::move(obergrenzen)), filter_(filter)
{
    if (untergrenzen_.size() != obergrenzen_.size()) {
        throw std::invalid_argument("The bounds of an iteration differ in length.");
    }
    // The first marker among the lower bounds becomes the one key position; the iterator keeps a
    // single key list and relies on that.
    if (const auto grenze = std::ranges::find(untergrenzen_, IndexSchluesselPosition); grenze != untergrenzen_.end()) {
        semantischePosition_ = grenze - untergrenzen_.begin();
    }
}

IndexIteration::IndexIteration(Indizes untergrenzen, Indizes obergrenzen, const IndexBaum& existenzPruefung,
                               int semantischerIndex)
    : IndexIteration(std::move(untergrenzen), std::move(obergrenzen))
{
    existenzPruefung_ = &existenzPruefung;
    semantischerIndex_ = semantischerIndex;
}

IndexIteration::IndexIteration(Indizes untergrenzen, Indizes obergrenzen, std::vector<std::string> schluesselFelder,
                               const RunState& schluesselQuelle, const IndexBaum* existenzPruefung)
    : IndexIteration(std::move(untergrenzen), std::move(obergrenzen))
{
    schluesselFelder_ = std::move(schluesselFelder);
    schluesselQuelle_ = &schluesselQuelle;
    existenzPruefung_ = existenzPruefung;
}

IndexIteration IndexIteration::ausTemplate(const RtIdentifierTemplate& vorlage, const IterationState& aussen)
{
    Indizes untergrenzen;
    Indizes obergrenzen;
    for (const IndexBereich& bereich : vorlage.getBereiche()) {
        untergrenzen.push_back(loeseAuf(bereich.von, untergrenzen.size(), aussen));
        obergrenzen.push_back(loeseAuf(bereich.bis, obergrenzen.size(), aussen));
    }
    IndexIteration iteration(std::move(untergrenzen), std::move(obergrenzen), vorlage.getFilter());
    iteration.setzeSchluessel(aussen.getSchluessel());
    // The tree holds numbers where this template has a key, so an existence check must accept any there.
    if (const long position = positionIn(iteration.untergrenzen_, IndexSemantisch); position > 0) {
        // Levels are counted without the Untersachbereich at position 0: a key at tuple position 3
        // is level 2.
        iteration.semantischerIndex_ = static_cast<int>(position - 1);
    }
    return iteration;
}

IndexIteration IndexIteration::ausIdentifier(const RtInternalIdentifier& identifier, const IterationState& aussen)
{
    Indizes grenzen = kombiniertesTupel(identifier);
    for (std::size_t position = 0; position < grenzen.size(); ++position) {
        grenzen[position] = loeseAuf(grenzen[position], position, aussen);
    }
    IndexIteration iteration(grenzen, grenzen);
    iteration.setzeSchluessel(aussen.getSchluessel());
    return iteration;
}

bool IndexIteration::beschraenkeAuf(IndexSpan einschraenkung)
{
    if (!einschraenkung.empty()) {
        pruefePosition(einschraenkung.size());
    }
    for (std::size_t position = 1; position <= einschraenkung.size(); ++position) {
        const long index = einschraenkung[position - 1];
        if (index == IndexBeliebig) {
            continue;
        }
        if (index < untergrenzen_[position] || index > obergrenzen_[position]) {
            // Levels pinned before this one stay pinned. With bounds 1..5 and 1..3, the entries 2
            // and 4 fix the first level at 2 and then fail, which leaves the iteration partly
            // narrowed.
            return false;
        }
        setzeGrenzen(position, index);
    }
    return true;
}

bool IndexIteration::begrenzeObergrenze(std::size_t position, long grenze)
{
    pruefePosition(position);
    if (untergrenzen_[position] == obergrenzen_[position] || grenze >= obergrenzen_[position]) {
        return false;
    }
    // A range 3..99 becomes 3..10 for a limit of 10 and 3..3 for a limit of 1, so at least one
    // value remains.
    obergrenzen_[position] = std::max(grenze, untergrenzen_[position]);
    return true;
}

void IndexIteration::setzeGrenzen(std::size_t position, long wert)
{
    pruefePosition(position);
    untergrenzen_[position] = wert;
    obergrenzen_[position] = wert;
}

void IndexIteration::setzeExistenzpruefung(const IndexBaum& baum)
{
    // Counted at the time of the call: 1..99 alone stays without the tree, while 1..2 by 1..99
    // gives 198 and gets it.
    if (anzahlZustaende() > KleineIteration) {
        existenzPruefung_ = &baum;
    }
}

IndexIterator IndexIteration::createIterator() const&
{
    return IndexIterator(*this);
}

IterationState IndexIteration::ersterZustand() const
{
    if (const IndexIterator it(*this); it.hasNext()) {
        return it.aktuell();
    }
    Indizes tupel = untergrenzen_;
    if (semantischePosition_) {
        tupel[*semantischePosition_] = 1;
    }
    return IterationState(std::move(tupel));
}

long IndexIteration::anzahlZustaende() const
{
    long anzahl = 1;
    for (std::size_t position = 0; position < anzahlPositionen(); ++position) {
        // An inverted range such as 5..3 gives -1 and counts as 0. A key position with equal
        // bounds counts as 1, however many keys there are.
        anzahl = malGesaettigt(anzahl, std::max(obergrenzen_[position] - untergrenzen_[position] + 1, 0L));
    }
    return anzahl;
}

bool IndexIteration::istBereich(std::size_t position) const
{
    return position < anzahlPositionen() && untergrenzen_[position] < obergrenzen_[position];
}

void IndexIteration::pruefePosition(std::size_t position) const
{
    if (position >= anzahlPositionen()) {
        throw std::out_of_range("The iteration has no position " + std::to_string(position) + ".");
    }
}

// The search in the last initialiser writes the tuple and the key list, so `hatNaechsten_` has to
// stay declared after them.
IndexIterator::IndexIterator(const IndexIteration& iteration)
    : iteration_(&iteration), aktuell_(iteration.untergrenzen_), hatNaechsten_(beginne(0))
{}

const IterationState& IndexIterator::aktuell() const
{
    if (!hatNaechsten_) {
        throw std::runtime_error("NoSuchElement");
    }
    return aktuell_;
}

void IndexIterator::weiter()
{
    // Works like an odometer: with 1..2 and 1..3, the state [1, 3] cannot advance at position 1,
    // so position 0 goes to 2 and the descent restarts position 1, giving [2, 1].
    std::size_t position = aktuell().getIndizes().size();
    hatNaechsten_ = false;
    while (position > 0 && !hatNaechsten_) {
        hatNaechsten_ = schalteWeiter(--position);
    }
}

IterationState IndexIterator::next()
{
    IterationState zustand = aktuell();
    weiter();
    return zustand;
}

/// Finds the first state that keeps the positions before this one.
bool IndexIterator::beginne(std::size_t position)
{
    const IndexIteration& iteration = *iteration_;
    if (position == iteration.anzahlPositionen()) {
        // The filter sees complete tuples only, with the key already set. A refusal sends the
        // search on to the nearest position with a value left.
        return iteration.filter_ == nullptr || iteration.filter_->akzeptiert(aktuell_);
    }
    if (position == iteration.semantischePosition_) {
        // A key given from outside wins over those of the run, which is asked again on each
        // descent because the indices before this position may have changed. With neither source
        // the list stays empty and there is no state.
        if (!iteration.schluessel_.empty()) {
            schluesselListe_ = {iteration.schluessel_};
        } else if (iteration.schluesselQuelle_ != nullptr) {
            schluesselListe_ =
                iteration.schluesselQuelle_->getSchluessel(iteration.schluesselFelder_, aktuell_.indizes_);
        }
        return probiereSchluessel(position, 0);
    }
    long& index = aktuell_.indizes_[position];
    for (index = iteration.untergrenzen_[position]; index <= iteration.obergrenzen_[position]; ++index) {
        if (beginne(position + 1)) {
            return true;
        }
    }
    return false;
}

/// Finds the next state that keeps the positions before this one and changes this one.
bool IndexIterator::schalteWeiter(std::size_t position)
{
    if (position == iteration_->semantischePosition_) {
        return probiereSchluessel(position, schluesselNummer_ + 1);
    }
    for (long& index = aktuell_.indizes_[position]; index < iteration_->obergrenzen_[position];) {
        ++index;
        // One lookup on the prefix spares the whole subtree: when [1, 7] holds nothing, no tuple
        // below it is tried. The descent does not ask, so 1..99 still yields 1 if the tree denies
        // every prefix.
        if (existiert(position) && beginne(position + 1)) {
            return true;
        }
    }
    return false;
}

bool IndexIterator::probiereSchluessel(std::size_t position, std::size_t erster)
{
    // The counter is a member so that a later advance resumes after the current key. The tuple
    // keeps its marker here; only the state's key changes.
    for (schluesselNummer_ = erster; schluesselNummer_ < schluesselListe_.size(); ++schluesselNummer_) {
        aktuell_.schluessel_ = schluesselListe_[schluesselNummer_];
        if (beginne(position + 1)) {
            return true;
        }
    }
    return false;
}

bool IndexIterator::existiert(std::size_t position) const
{
    const IndexBaum* baum = iteration_->existenzPruefung_;
    if (baum == nullptr) {
        return true;
    }
    const IndexSpan praefix = IndexSpan(aktuell_.indizes_).first(position + 1);
    const auto& schluesselPosition = iteration_->semantischePosition_;
    // A key position takes precedence over `semantischerIndex_`. Taking off 1 turns the tuple
    // position into a level.
    return baum->existiertPraefix(praefix, schluesselPosition ? static_cast<int>(*schluesselPosition) - 1
                                                              : iteration_->semantischerIndex_);
}

} // namespace dravikrules_39_0
