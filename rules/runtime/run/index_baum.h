#pragma once

#include "rules/runtime/run/tupel_tabelle.h"

#include <set>

namespace dravikrules_39_0 {

/// Every prefix of every stored tuple, so that an iteration can skip the rows that hold no value.
class IndexBaum {
public:
    void fuegeEin(IndexSpan tupel);
    bool enthaelt(IndexSpan praefix) const { return praefixe_.finde(0, praefix).has_value(); }

    /// Like `enthaelt`, but at the level `ebene` any index counts; a negative level is none.
    /// It sees only what was stored before the first question for that level.
    bool existiertPraefix(IndexSpan praefix, int ebene) const;

private:
    void oeffne(std::size_t position) const;

    // Opening a position adds a copy of each prefix with `IndexSemantisch` there.
    mutable TupelTabelle praefixe_;
    mutable std::set<std::size_t> geoeffneteEbenen_;
};

} // namespace dravikrules_39_0
