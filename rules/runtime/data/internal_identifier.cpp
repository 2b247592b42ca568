/*
 * Merges, matches and orders the engine's internal identifiers, in which an index can also be a
 * wildcard. Merging fills the wildcards of one identifier from another, while matching only asks
 * whether a candidate fits a pattern. The free functions at the end turn an identifier into one
 * flat tuple with the Untersachbereich in front, the form that `ausTupel` reads back.
 */
#include "rules/runtime/data/internal_identifier.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace dravikrules_39_0 {
namespace {

/// What both say about one position, if they agree.
std::optional<long> vereinige(long eigener, long anderer)
{
    // The wildcard gives way to the other side: 0 and 3 give 3, as do 3 and 0, while 3 and 4 give
    // nothing.
    if (eigener == IndexBeliebig) {
        return anderer;
    }
    return anderer == IndexBeliebig || anderer == eigener ? std::optional(eigener) : std::nullopt;
}

} // namespace

// Copies of the spec share the identifier. It is held by pointer because an identifier itself
// contains a spec.
SemanticIndexSpec::SemanticIndexSpec(RtInternalIdentifier identifier)
    : art_(Art::Identifier), identifier_(std::make_shared<RtInternalIdentifier>(std::move(identifier)))
{}

std::strong_ordering SemanticIndexSpec::operator<=>(const SemanticIndexSpec& b) const
{
    // Past this check both sides are of the same kind, so `identifier_` is dereferenced only when
    // both have one. The identifiers are compared, not the pointers.
    if (art_ != b.art_) {
        return art_ <=> b.art_;
    }
    return istIdentifier() ? *identifier_ <=> *b.identifier_ : schluessel_ <=> b.schluessel_;
}

RtInternalIdentifier::RtInternalIdentifier(std::string pfad, Indizes indizes, int untersachbereich,
                                           std::string kategorie, SemanticIndexSpec spec)
    : pfad_(std::move(pfad)), indizes_(std::move(indizes)), untersachbereich_(untersachbereich),
      kategorie_(std::move(kategorie)), spec_(std::move(spec))
{}

RtInternalIdentifier RtInternalIdentifier::ausTupel(std::string pfad, IndexSpan tupel, std::string kategorie,
                                                    SemanticIndexSpec spec)
{
    // `front()` and `subspan(1)` need at least one entry. The tuple (1, 4, 2) becomes
    // Untersachbereich 1 with the indices (4, 2).
    if (tupel.empty()) {
        throw std::out_of_range("The index tuple of '" + pfad + "' is empty.");
    }
    return {std::move(pfad), Indizes(tupel.subspan(1)), static_cast<int>(tupel.front()), std::move(kategorie),
            std::move(spec)};
}

RtInternalIdentifier RtInternalIdentifier::mitIndex(std::size_t position, long wert) const
{
    if (position >= indizes_.size()) {
        throw std::out_of_range("'" + pfad_ + "' has no index at position " + std::to_string(position) + ".");
    }
    // `spec_` is not passed on, so the copy has the constructor's default instead.
    RtInternalIdentifier kopie(pfad_, indizes_, untersachbereich_, kategorie_);
    kopie.indizes_[position] = wert;
    return kopie;
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::konkretisiere(const RtInternalIdentifier& anderer) const
{
    const auto untersachbereich = vereinige(untersachbereich_, anderer.untersachbereich_);
    // The other identifier may be deeper, and its surplus indices are ignored: (0, 3) with (2, 3,
    // 7) gives (2, 3). Paths are not compared; the result keeps its own path, category and spec.
    if (!untersachbereich || anderer.indizes_.size() < indizes_.size()) {
        return std::nullopt;
    }
    RtInternalIdentifier ergebnis = *this;
    ergebnis.untersachbereich_ = static_cast<int>(*untersachbereich);
    for (std::size_t i = 0; i < indizes_.size(); ++i) {
        const auto index = vereinige(indizes_[i], anderer.indizes_[i]);
        if (!index) {
            return std::nullopt;
        }
        ergebnis.indizes_[i] = *index;
    }
    return ergebnis;
}

bool RtInternalIdentifier::passtAufMuster(const RtInternalIdentifier& kandidat) const
{
    // Without maximum indices the exception for single occurrences never applies.
    return passtMitMaxIndices(kandidat, {});
}

bool RtInternalIdentifier::passtMitMaxIndices(const RtInternalIdentifier& kandidat, IndexSpan maxIndices) const
{
    if (pfad_ != kandidat.pfad_ || indizes_.size() != kandidat.indizes_.size() ||
        (untersachbereich_ != IndexBeliebig && untersachbereich_ != kandidat.untersachbereich_)) {
        return false;
    }
    for (std::size_t i = 0; i < indizes_.size(); ++i) {
        const long muster = indizes_[i];
        const long index = kandidat.indizes_[i];
        // Where only one occurrence is possible, a candidate with the wildcard can mean no other
        // than 1, so it fits the pattern index 1. Elsewhere a wildcard counts only in the pattern.
        // The size check guards the access, as `maxIndices` may be shorter.
        const bool einziges = i < maxIndices.size() && maxIndices[i] == 1 && muster == 1 && index == IndexBeliebig;
        if (muster != IndexBeliebig && muster != index && !einziges) {
            return false;
        }
    }
    return true;
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::elternIdentifier(std::string_view pfadName) const
{
    // "/A/B" gives "/A"; "/A" leaves nothing and so has no parent.
    const std::string_view gruppe = pfadName.substr(0, pfadName.rfind('/'));
    if (gruppe.empty()) {
        return std::nullopt;
    }
    // Drops the last index but keeps an only one: (3, 2) gives (3), and (3) stays (3).
    const std::size_t anzahl = std::max<std::size_t>(indizes_.size(), 2) - 1;
    return RtInternalIdentifier(std::string(gruppe), kopiereIndizes(indizes_, 0, anzahl), untersachbereich_);
}

std::strong_ordering RtInternalIdentifier::operator<=>(const RtInternalIdentifier& b) const
{
    // Cheap numbers are compared before indices and texts, so the order is not alphabetical: "B"
    // comes before "AA". The category takes no part, so identifiers that differ only there are
    // equivalent in this order.
    const auto form = std::tuple(pfad_.size(), indizes_.size(), untersachbereich_) <=>
                      std::tuple(b.pfad_.size(), b.indizes_.size(), b.untersachbereich_);
    return std::is_neq(form) ? form : std::tie(indizes_, pfad_, spec_) <=> std::tie(b.indizes_, b.pfad_, b.spec_);
}

Indizes kombiniertesTupel(const RtInternalIdentifier& identifier)
{
    // The braces make one entry with this value; parentheses would take it as a length.
    Indizes tupel{identifier.getUntersachbereich()};
    tupel.insert(tupel.end(), identifier.getIndizes().begin(), identifier.getIndizes().end());
    return tupel;
}

Indizes tupelOhneLetztenIndex(const RtInternalIdentifier& identifier)
{
    Indizes tupel = kombiniertesTupel(identifier);
    // The first entry is the Untersachbereich and must stay: (1, 4, 2) becomes (1, 4), while (1)
    // remains as it is.
    if (tupel.size() > 1) {
        tupel.pop_back();
    }
    return tupel;
}

long letzterIndex(const RtInternalIdentifier& identifier)
{
    // `back()` on an empty tuple would be undefined, hence the exception.
    if (identifier.getIndizes().empty()) {
        throw std::out_of_range("'" + identifier.getPfad() + "' has no index.");
    }
    return identifier.getIndizes().back();
}

} // namespace dravikrules_39_0
