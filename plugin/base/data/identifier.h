#pragma once

#include "host/api/nutzdaten.h"
#include "plugin/base/namespaces.h"
#include "rules/runtime/data/identifier.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {
class IMetaDatenartVZApp;
}

namespace zaro::qir2 {

/// Throws `std::invalid_argument` for an empty tuple.
void pruefeIndizes(rules::IndexSpan indizes);

/// Names one value of a payload block, to the rule engine and to the host alike.
/// The constructors that are given indices insist on at least one.
class QIRIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
public:
    QIRIdentifier() = default;
    QIRIdentifier(std::string name, rules::Indizes indizes, int untersachbereich = rules::KeinUntersachbereich);
    explicit QIRIdentifier(const rules::IIdentifier& identifier);
    /// Null gives the default.
    explicit QIRIdentifier(const rules::IIdentifier* identifier);

    /// The first occurrence of a path: an index 1 for each of its levels or, without `countLevels`, two.
    static QIRIdentifier fromPfad(std::string pfad, bool countLevels = true);
    /// The first occurrence of a field of the form. Throws as `getPfadName` does.
    static QIRIdentifier fromFeldname(std::string_view feldname, const rules::IMetaDatenartVZApp& meta);

    const std::string& getName() const override { return name_; }
    rules::IndexSpan getIndizes() const override { return indizes_; }
    int getUntersachbereich() const override { return untersachbereich_; }
    std::unique_ptr<rules::IIdentifier> clone() const override;
    const std::string& getVariante() const override;

    std::strong_ordering operator<=>(const QIRIdentifier& b) const { return rules::vergleicheIdentifier(*this, b); }
    bool operator==(const QIRIdentifier& b) const { return std::is_eq(*this <=> b); }

private:
    std::string name_;
    rules::Indizes indizes_{1, 1};
    int untersachbereich_ = rules::KeinUntersachbereich;
};

/// The last segment of the path.
std::string getKurzname(const rules::IIdentifier& identifier);

/// As in "/USt2A[1]/Ber[2]/Kz[3]". The last segment takes the last index; a segment left without one shows "*".
std::string toIndexedPath(const rules::IIdentifier& identifier);

/// As in "Kz/1.3@0": last segment, first and last index, and the Untersachbereich if there is one.
std::string toErklPfad(const rules::IIdentifier& identifier);

/// An index as texts show it: 0 for an occurrence that was not found.
std::string indexText(long index);

/// Empty for none.
std::string untersachbereichText(int untersachbereich);

} // namespace zaro::qir2
