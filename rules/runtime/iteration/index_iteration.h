#pragma once

#include "rules/runtime/iteration/identifier_template.h"
#include "rules/runtime/iteration/iteration_state.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dravikrules_39_0 {

class IndexBaum;
class IndexIterator;
class RunState;

/// All tuples between two bounds, the last position varying fastest. A position bounded by `IndexSchluesselPosition`
/// runs over keys. Bounds of different lengths throw `std::invalid_argument`, a position beyond them
/// `std::out_of_range`.
class IndexIteration {
public:
    static constexpr int KeinSemantischerIndex = -1;

    IndexIteration(Indizes untergrenzen, Indizes obergrenzen, const IIterationFilter* filter = nullptr);
    /// Skips every index under which the tree holds no value; the first index of a position is never skipped.
    /// At the level `semantischerIndex` any occurrence counts.
    IndexIteration(Indizes untergrenzen, Indizes obergrenzen, const IndexBaum& existenzPruefung,
                   int semantischerIndex = KeinSemantischerIndex);
    /// Runs over the keys that the run holds for the groups.
    IndexIteration(Indizes untergrenzen, Indizes obergrenzen, std::vector<std::string> schluesselFelder,
                   const RunState& schluesselQuelle, const IndexBaum* existenzPruefung = nullptr);

    static IndexIteration ausTemplate(const RtIdentifierTemplate& vorlage, const IterationState& aussen);
    static IndexIteration ausIdentifier(const RtInternalIdentifier& identifier, const IterationState& aussen);

    /// Pins each level to its entry, unless that is `IndexBeliebig`. False when an entry lies outside its bounds.
    bool beschraenkeAuf(IndexSpan einschraenkung);
    /// Lowers the upper bound of a range, but not below the lower one. True when `grenze` lay below it.
    bool begrenzeObergrenze(std::size_t position, long grenze);
    void setzeGrenzen(std::size_t position, long wert);
    /// Takes effect only where it pays: for more than 100 states.
    void setzeExistenzpruefung(const IndexBaum& baum);
    void setzeSchluessel(std::string schluessel) { schluessel_ = std::move(schluessel); }

    /// The iteration must outlive the iterator and not change meanwhile.
    IndexIterator createIterator() const&;
    IndexIterator createIterator() const&& = delete;
    /// Without any state: the lower bounds, with 1 at the key position.
    IterationState ersterZustand() const;

    std::size_t anzahlPositionen() const { return untergrenzen_.size(); }
    /// By the bounds alone.
    long anzahlZustaende() const;
    /// False beyond the last position.
    bool istBereich(std::size_t position) const;

private:
    friend class IndexIterator;

    void pruefePosition(std::size_t position) const;

    Indizes untergrenzen_;
    Indizes obergrenzen_;
    std::optional<std::size_t> semantischePosition_;
    int semantischerIndex_ = KeinSemantischerIndex;
    std::vector<std::string> schluesselFelder_;
    const RunState* schluesselQuelle_ = nullptr;
    const IndexBaum* existenzPruefung_ = nullptr;
    std::string schluessel_;
    const IIterationFilter* filter_ = nullptr;
};

/// `for (auto it = iteration.createIterator(); it.hasNext(); it.weiter()) { ... it.aktuell() ... }`
class IndexIterator {
public:
    explicit IndexIterator(const IndexIteration& iteration);

    bool hasNext() const { return hatNaechsten_; }

    // Without a further state these three throw `std::runtime_error`.
    const IterationState& aktuell() const;
    void weiter();
    /// A copy of `aktuell`, then `weiter`.
    IterationState next();

private:
    bool beginne(std::size_t position);
    bool schalteWeiter(std::size_t position);
    bool probiereSchluessel(std::size_t position, std::size_t erster);
    bool existiert(std::size_t position) const;

    const IndexIteration* iteration_;
    IterationState aktuell_;
    std::vector<std::string> schluesselListe_;
    std::size_t schluesselNummer_ = 0;
    bool hatNaechsten_;
};

} // namespace dravikrules_39_0
