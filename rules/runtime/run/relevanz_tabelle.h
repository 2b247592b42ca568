#pragma once

#include "rules/runtime/run/vorkommen.h"

#include <map>
#include <set>

namespace dravikrules_39_0 {

/// The occurrences that a partial run looks at, as patterns in which `IndexBeliebig` matches anything.
class RelevanzTabelle {
public:
    void fuegeEin(const Vorkommen& muster);

    bool istRelevant(const Vorkommen& vorkommen) const;
    bool hatEintrag(const ElementInfo& element) const { return eintraege_.contains(element.position); }
    /// Whether some pattern of the element names one value at this position of the tuple.
    bool istFestgelegt(const ElementInfo& element, std::size_t position) const;

private:
    /// However many patterns there are, they have few shapes, and each shape costs one look-up.
    struct Eintrag {
        std::set<Indizes> muster;
        std::set<Indizes> formen; ///< 1 where a pattern names a value, 0 where it is open.
    };

    std::map<std::size_t, Eintrag> eintraege_;
};

} // namespace dravikrules_39_0
