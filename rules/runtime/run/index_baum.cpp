/*
 * Stores the non-empty prefixes of each tuple, plus wildcard copies made when a level is first
 * asked about.
 */
#include "rules/runtime/run/index_baum.h"

namespace dravikrules_39_0 {

void IndexBaum::fuegeEin(IndexSpan tupel)
{
    // A known prefix has brought all shorter ones with it.
    while (!tupel.empty() && praefixe_.fuegeEin(0, tupel).second) {
        // Storing (1,2,3) also adds (1,2) and (1); a later (1,2,4) adds only itself, because (1,2)
        // is known.
        tupel = tupel.first(tupel.size() - 1);
    }
}

bool IndexBaum::existiertPraefix(IndexSpan praefix, int ebene) const
{
    if (ebene < 0) {
        return enthaelt(praefix);
    }
    const std::size_t position = ebene + 1;
    Indizes offen(praefix);
    // With `ebene` 0, (1,2,3) gets the wildcard at position 1, while (1,2) keeps its last index.
    if (offen.size() > position + 1) {
        offen[position] = IndexSemantisch;
    }
    if (geoeffneteEbenen_.insert(position).second) {
        oeffne(position);
    }
    return enthaelt(offen);
}

void IndexBaum::oeffne(std::size_t position) const
{
    // Fixed beforehand, because the loop itself adds tuples.
    const std::size_t anzahl = praefixe_.size();
    for (std::size_t nummer = 0; nummer < anzahl; ++nummer) {
        if (Indizes kopie(praefixe_.getTupel(nummer)); position < kopie.size()) {
            kopie[position] = IndexSemantisch;
            praefixe_.fuegeEin(0, kopie);
        }
    }
}

} // namespace dravikrules_39_0
