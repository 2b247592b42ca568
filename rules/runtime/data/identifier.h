#pragma once

#include "rules/runtime/data/indizes.h"

#include <compare>
#include <memory>
#include <set>
#include <string>

namespace dravikrules_39_0 {

/// Names one occurrence of a field to the engine's callers: path, one index for each level, and Untersachbereich.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    virtual const std::string& getName() const = 0;
    virtual IndexSpan getIndizes() const = 0;
    virtual int getUntersachbereich() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// The order of every data store: by path, then Untersachbereich, then indices.
/// A template, so that comparing two identifiers of a final class needs no virtual call.
template <std::derived_from<IIdentifier> A, std::derived_from<IIdentifier> B>
std::strong_ordering vergleicheIdentifier(const A& a, const B& b)
{
    if (const int pfade = a.getName().compare(b.getName()); pfade != 0) {
        return pfade <=> 0;
    }
    if (a.getUntersachbereich() != b.getUntersachbereich()) {
        return a.getUntersachbereich() <=> b.getUntersachbereich();
    }
    return vergleicheIndizes(a.getIndizes(), b.getIndizes());
}

/// Lets an ordered container be searched with any kind of identifier, without a copy.
struct IdentifierOrdnung {
    using is_transparent = void;
    bool operator()(const auto& a, const auto& b) const { return std::is_lt(vergleicheIdentifier(a, b)); }
};

/// The engine's own `IIdentifier`, a plain value.
class RtExternalIdentifier final : public IIdentifier {
public:
    RtExternalIdentifier(std::string pfad, Indizes indizes, int untersachbereich = KeinUntersachbereich);
    RtExternalIdentifier(std::string pfad, long ersterIndex, long zweiterIndex, int untersachbereich);
    explicit RtExternalIdentifier(const IIdentifier& identifier);

    const std::string& getName() const override { return pfad_; }
    IndexSpan getIndizes() const override { return indizes_; }
    int getUntersachbereich() const override { return untersachbereich_; }
    std::unique_ptr<IIdentifier> clone() const override;

    void setIndizes(Indizes indizes) { indizes_ = std::move(indizes); }
    void setUntersachbereich(int untersachbereich) { untersachbereich_ = untersachbereich; }

    std::strong_ordering operator<=>(const RtExternalIdentifier& b) const { return vergleicheIdentifier(*this, b); }
    bool operator==(const RtExternalIdentifier& b) const { return std::is_eq(*this <=> b); }

private:
    std::string pfad_;
    Indizes indizes_;
    int untersachbereich_;
};

/// Every set of identifiers that enters or leaves the engine.
using IdentifierMenge = std::set<RtExternalIdentifier, IdentifierOrdnung>;

} // namespace dravikrules_39_0
