#pragma once

#include "rules/runtime/data/indizes.h"

#include <compare>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace dravikrules_39_0 {

class RtInternalIdentifier;

/// Names the occurrence at an identifier's `IndexSemantisch` position: by a key text, or by the field that holds it.
class SemanticIndexSpec {
public:
    SemanticIndexSpec() = default;
    explicit SemanticIndexSpec(RtInternalIdentifier identifier);
    explicit SemanticIndexSpec(std::string schluessel) : art_(Art::Schluessel), schluessel_(std::move(schluessel)) {}

    bool istKeine() const { return art_ == Art::Keine; }
    bool istIdentifier() const { return art_ == Art::Identifier; }
    bool istSchluessel() const { return art_ == Art::Schluessel; }

    /// Null unless `istIdentifier`.
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    const std::string& getSchluessel() const { return schluessel_; }

    std::strong_ordering operator<=>(const SemanticIndexSpec& b) const;
    bool operator==(const SemanticIndexSpec& b) const { return std::is_eq(*this <=> b); }

private:
    enum class Art { Keine, Identifier, Schluessel };

    Art art_ = Art::Keine;
    std::shared_ptr<const RtInternalIdentifier> identifier_;
    std::string schluessel_;
};

/// Names an occurrence as the rules do: a field by its unique name, a group by its path, which begins with "/".
/// As a pattern it may hold `IndexBeliebig` for any index and for the Untersachbereich.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string pfad, Indizes indizes, int untersachbereich = KeinUntersachbereich,
                         std::string kategorie = {}, SemanticIndexSpec spec = {});

    /// From the combined tuple [Untersachbereich, index 1, ..., index n].
    static RtInternalIdentifier ausTupel(std::string pfad, IndexSpan tupel, std::string kategorie = {},
                                         SemanticIndexSpec spec = {});

    const std::string& getPfad() const { return pfad_; }
    const Indizes& getIndizes() const { return indizes_; }
    int getUntersachbereich() const { return untersachbereich_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return spec_; }
    /// When not empty, a read gives what the field's format lists for the stored value under this category.
    const std::string& getKategorie() const { return kategorie_; }

    void setIndizes(Indizes indizes) { indizes_ = std::move(indizes); }
    void setUntersachbereich(int untersachbereich) { untersachbereich_ = untersachbereich; }

    /// A copy with one index replaced and without a semantic index. Throws `std::out_of_range` beyond the indices.
    RtInternalIdentifier mitIndex(std::size_t position, long wert) const;

    /// Fills this identifier's open positions from the other one. Nothing when the two contradict each other.
    std::optional<RtInternalIdentifier> konkretisiere(const RtInternalIdentifier& anderer) const;

    bool passtAufMuster(const RtInternalIdentifier& kandidat) const;
    /// The same, but where the field's limit is 1, an index 1 also matches an open one.
    bool passtMitMaxIndices(const RtInternalIdentifier& kandidat, IndexSpan maxIndices) const;

    /// The enclosing group, given this identifier's path name. Nothing for a top-level group.
    std::optional<RtInternalIdentifier> elternIdentifier(std::string_view pfadName) const;

    /// By path length, number of indices, Untersachbereich, indices, path and semantic index; not by category.
    std::strong_ordering operator<=>(const RtInternalIdentifier& b) const;
    bool operator==(const RtInternalIdentifier& b) const { return std::is_eq(*this <=> b); }

private:
    std::string pfad_;
    Indizes indizes_;
    int untersachbereich_;
    std::string kategorie_;
    SemanticIndexSpec spec_;
};

using InterneIdentifierMenge = std::set<RtInternalIdentifier>;

/// [Untersachbereich, index 1, ..., index n]
Indizes kombiniertesTupel(const RtInternalIdentifier& identifier);
/// [Untersachbereich, index 1, ..., index n-1]
Indizes tupelOhneLetztenIndex(const RtInternalIdentifier& identifier);
/// Throws `std::out_of_range` when there is no index.
long letzterIndex(const RtInternalIdentifier& identifier);

} // namespace dravikrules_39_0
