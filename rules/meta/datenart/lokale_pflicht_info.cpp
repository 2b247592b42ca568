/*
 * Works out which fields become mandatory because others are filled in. The constructor notes the
 * index positions that follow the iteration in either field list. For an input, pruefe derives
 * bounds for these positions from the indices present, walks through the tuples between them and,
 * for each tuple under which the whole input matches the trigger list, adds the mandatory fields
 * with that tuple filled in.
 */
#include "rules/meta/datenart/lokale_pflicht_info.h"

#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/iteration/index_iteration.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

/// Both bounds of an open position that no identifier of the input fills.
constexpr long Ungesetzt = -9;

} // namespace

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung& metaDaten,
                                             std::vector<FeldReferenz> ausloeserFelder,
                                             std::vector<FeldReferenz> pflichtFelder, std::string_view vordruckBereich,
                                             std::string_view zeilenBereich)
    : ausloeserFelder_(std::move(ausloeserFelder)), pflichtFelder_(std::move(pflichtFelder)),
      vordruckBereich_(parseBereich(vordruckBereich)), zeilenBereich_(parseBereich(zeilenBereich)),
      metaDaten_(&metaDaten)
{
    // Both lists count, so a position that is open only in a mandatory field is iterated as well.
    for (const auto* liste : {&ausloeserFelder_, &pflichtFelder_}) {
        for (const FeldReferenz& referenz : *liste) {
            for (std::size_t position = 0; position < referenz.indizes.size(); ++position) {
                if (referenz.indizes[position] == IndexAusZustand) {
                    offenePositionen_.insert(position);
                }
            }
        }
    }
}

void MetaLokalePflichtInfo::pruefe(const InterneIdentifierMenge& eingabe, int untersachbereich,
                                   InterneIdentifierMenge& ausgabe) const
{
    const IndexIteration iteration = baueIteration(eingabe);
    for (auto it = iteration.createIterator(); it.hasNext(); it.weiter()) {
        const Indizes& tupel = it.aktuell().getIndizes();
        if (istAusgeloest(eingabe, tupel, untersachbereich)) {
            for (const FeldReferenz& referenz : pflichtFelder_) {
                ausgabe.insert(referenz.alsIdentifier(tupel, untersachbereich));
            }
        }
    }
}

MetaLokalePflichtInfo::Bereich MetaLokalePflichtInfo::parseBereich(std::string_view text)
{
    // An empty text gives the range 0 to 0, which contains the index 0 and no other.
    if (text.empty()) {
        return {};
    }
    const std::size_t strich = text.find('-');
    const std::optional<int> von = alsGanzzahl(text.substr(0, strich));
    const std::optional<int> bis = alsGanzzahl(text.substr(strich + 1));
    // Without a hyphen both substrings are the whole text, so "5" would pass as 5 to 5 if the
    // position were not tested too.
    if (strich == std::string_view::npos || !von || !bis) {
        throw std::invalid_argument("Ungueltiger Indexbereich <" + std::string(text) + ">.");
    }
    return {*von, *bis};
}

bool MetaLokalePflichtInfo::imBereich(std::size_t position, const RtInternalIdentifier& identifier) const
{
    const Indizes& indizes = identifier.getIndizes();
    // Also protects baueIteration, which reads the index at this position right after a positive
    // answer.
    if (position >= indizes.size()) {
        return false;
    }
    if (position == 0) {
        return vordruckBereich_.enthaelt(indizes.front());
    }
    // Only the last index is held to the line range; those between first and last are
    // unrestricted. With three indices, position 1 accepts any value and position 2 must lie in
    // zeilenBereich_.
    return position + 1 < indizes.size() || zeilenBereich_.enthaelt(indizes.back());
}

/// An open position runs from the smallest to the largest index that the input has there; all others are 1.
IndexIteration MetaLokalePflichtInfo::baueIteration(const InterneIdentifierMenge& eingabe) const
{
    // The tuple reaches up to the highest open position: with 0 and 2 open it has three places,
    // and place 1 stays fixed at 1.
    Indizes untergrenzen(offenePositionen_.empty() ? 1 : *offenePositionen_.rbegin() + 1, 1L);
    Indizes obergrenzen = untergrenzen;
    for (const std::size_t position : offenePositionen_) {
        std::set<long> indizes;
        for (const RtInternalIdentifier& identifier : eingabe) {
            if (imBereich(position, identifier)) {
                indizes.insert(identifier.getIndizes()[position]);
            }
        }
        // If the input has 2 and 4 at a position, the bounds are 2 and 4. Index 3 lies between
        // them too, and istAusgeloest decides about it.
        untergrenzen[position] = indizes.empty() ? Ungesetzt : *indizes.begin();
        obergrenzen[position] = indizes.empty() ? Ungesetzt : *indizes.rbegin();
    }
    return {std::move(untergrenzen), std::move(obergrenzen)};
}

bool MetaLokalePflichtInfo::istAusgeloest(const InterneIdentifierMenge& eingabe, IndexSpan tupel,
                                          int untersachbereich) const
{
    // Each identifier of the input needs a matching trigger, but not every trigger needs an
    // identifier. One filled field outside the trigger list is enough to prevent the group from
    // firing, while an empty input counts as matching.
    return std::ranges::all_of(eingabe, [&](const RtInternalIdentifier& identifier) {
        return std::ranges::any_of(ausloeserFelder_, [&](const FeldReferenz& ausloeser) {
            return ausloeser.name == identifier.getPfad() &&
                   ausloeser.alsIdentifier(tupel, untersachbereich)
                       .passtMitMaxIndices(identifier, metaDaten_->getFeldMaxIndices(ausloeser.name));
        });
    });
}

} // namespace dravikrules_39_0
