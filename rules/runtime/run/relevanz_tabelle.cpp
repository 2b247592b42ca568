/*
 * Decides whether an occurrence belongs to a partial run by comparing it with stored index
 * patterns. fuegeEin files a pattern and its shape under the element's model position. istRelevant
 * masks the occurrence with each shape and looks the result up, so it need not walk through the
 * patterns.
 */
#include "rules/runtime/run/relevanz_tabelle.h"

#include <algorithm>

namespace dravikrules_39_0 {

void RelevanzTabelle::fuegeEin(const Vorkommen& muster)
{
    Indizes form = muster.tupel;
    std::ranges::transform(form, form.begin(), [](long index) { return index == IndexBeliebig ? 0 : 1; });

    Eintrag& eintrag = eintraege_[muster.element->position];
    eintrag.muster.insert(muster.tupel);
    eintrag.formen.insert(std::move(form));
}

bool RelevanzTabelle::istRelevant(const Vorkommen& vorkommen) const
{
    const auto eintrag = eintraege_.find(vorkommen.element->position);
    if (eintrag == eintraege_.end()) {
        return false;
    }
    return std::ranges::any_of(eintrag->second.formen, [&](const Indizes& form) {
        // A pattern of another length cannot match, and the transform below would mask just the
        // common part.
        if (form.size() != vorkommen.tupel.size()) {
            return false;
        }
        Indizes muster = vorkommen.tupel;
        // Shape (1, 1, 0) turns the tuple (0, 3, 7) into (0, 3, IndexBeliebig), which is found if
        // that pattern was entered.
        std::ranges::transform(muster, form, muster.begin(),
                               [](long index, long fest) { return fest != 0 ? index : IndexBeliebig; });
        return eintrag->second.muster.contains(muster);
    });
}

bool RelevanzTabelle::istFestgelegt(const ElementInfo& element, std::size_t position) const
{
    const auto eintrag = eintraege_.find(element.position);
    return eintrag != eintraege_.end() && std::ranges::any_of(eintrag->second.formen, [&](const Indizes& form) {
               return position < form.size() && form[position] != 0;
           });
}

} // namespace dravikrules_39_0
