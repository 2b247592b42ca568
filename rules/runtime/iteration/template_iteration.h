#pragma once

#include "rules/runtime/iteration/identifier_template.h"
#include "rules/runtime/iteration/index_iteration.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

class RunState;

/// Which positions of an expansion may be cut down to the data: those that a partial run does not pin.
/// Bit 0 stands for the Untersachbereich, the last for a field's row. The mask of a full run is empty.
class PositionsMaske {
public:
    PositionsMaske() = default;
    explicit PositionsMaske(std::size_t bits) : frei_(bits, true) {}

    bool istLeer() const { return frei_.empty(); }
    bool istFrei(std::size_t position) const { return position + 1 >= frei_.size() || frei_[position]; }
    bool istZeileFrei() const { return frei_.empty() || frei_.back(); }
    void legeFest(std::size_t position) { frei_.at(position) = false; }
    void legeZeileFest() { legeFest(frei_.size() - 1); }

private:
    std::vector<bool> frei_;
};

class TemplateIterator;

/// All occurrences that a template or an identifier denotes at one state. It borrows both.
/// Each `begrenze…` lowers bounds to what the data holds and answers whether it has lowered any.
class TemplateIteration {
public:
    TemplateIteration(const RtIdentifierTemplate& vorlage, const IterationState& aussen);
    /// The identifier's `IndexAusZustand` positions follow the state, also in the field that holds its key.
    TemplateIteration(const Formmodell& modell, const RtInternalIdentifier& identifier, const IterationState& aussen);

    /// The expansion must outlive the iterator and not change meanwhile.
    TemplateIterator createIterator() const&;
    TemplateIterator createIterator() const&& = delete;
    /// Throws `std::runtime_error` when there is no occurrence.
    Vorkommen erstesIdentifier() const;
    /// Visits the occurrences in order until the test holds for one.
    bool trifftEines(std::predicate<const Vorkommen&> auto&& test) const;

    const std::string& getName() const { return element_->uniqueName; }
    bool istFeld() const { return element_->istFeld; }
    long anzahlZustaende() const { return iteration_.anzahlZustaende(); }
    std::size_t anzahlPositionen() const { return iteration_.anzahlPositionen(); }
    bool istBereich(std::size_t position) const { return iteration_.istBereich(position); }
    bool untersachbereichIstBereich() const { return istBereich(0); }

    bool begrenzeObergrenze(std::size_t position, long grenze);
    void setzeGrenzen(std::size_t position, long wert) { iteration_.setzeGrenzen(position, wert); }
    void setzeExistenzpruefung(const IndexBaum& baum) { iteration_.setzeExistenzpruefung(baum); }

    /// Every position.
    bool begrenzeVoll(const RunState& runState);
    /// The free positions from `erstePosition` on, and a field's row if it is free.
    bool begrenzeMitMaske(const RunState& runState, const PositionsMaske& maske, std::size_t erstePosition = 0);
    /// The same without the row.
    bool begrenzeEbenen(const RunState& runState, const PositionsMaske& maske, std::size_t erstePosition = 0);

    /// Whether a partial run lacks some of the occurrences, or of those that hold their keys.
    bool istImTeillaufAusgeschlossen(const RunState& runState, bool mitGruppen) const;

private:
    friend class TemplateIterator;

    const ElementInfo* element_;
    std::string_view kategorie_;
    SemanticIndexTemplate semanticIndexTemplate_;
    const IterationState* aussen_;
    IndexIteration iteration_;
};

/// Walks an expansion as `IndexIterator` walks an iteration.
class TemplateIterator {
public:
    explicit TemplateIterator(const TemplateIteration& expansion);

    bool hasNext() const { return iterator_.hasNext(); }
    /// Valid until the next call.
    const Vorkommen& next();

private:
    IndexIterator iterator_;
    Vorkommen aktuell_;
    bool hatEigenenSchluessel_;
};

bool TemplateIteration::trifftEines(std::predicate<const Vorkommen&> auto&& test) const
{
    for (TemplateIterator it(*this); it.hasNext();) {
        if (test(it.next())) {
            return true;
        }
    }
    return false;
}

/// For each occurrence of an outer template, the occurrences of the inner templates that lie within it.
/// It borrows the inner templates and the state.
class NestedTemplateIteration {
public:
    NestedTemplateIteration(const RtIdentifierTemplate& aussen, Templates innen, const IterationState& zustand);
    NestedTemplateIteration(const NestedTemplateIteration&) = delete;
    NestedTemplateIteration& operator=(const NestedTemplateIteration&) = delete;

    /// Of the outer template.
    long anzahlZustaende() const { return aussen_.anzahlZustaende(); }
    bool istImTeillaufAusgeschlossen(const RunState& runState, bool mitGruppen) const;
    /// Lowers all bounds to what the data holds, and starts again.
    void begrenze(const RunState& runState, const PositionsMaske& maske);

    /// Valid until the next call; null when all are done.
    const Vorkommen* next();
    /// Leaves out what remains of the current outer occurrence.
    void weiterAussen();

private:
    IndexIteration aussen_;
    IndexIterator aussenIterator_;
    std::vector<TemplateIteration> innen_;
    std::vector<TemplateIterator> innenIteratoren_;
    std::size_t aktuellerInnen_ = 0;
    bool laeuft_ = false;
};

} // namespace dravikrules_39_0
