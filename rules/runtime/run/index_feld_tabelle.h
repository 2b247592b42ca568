#pragma once

#include "rules/runtime/run/vorkommen.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravikrules_39_0 {

/// The keys by which rules address the occurrences of a repeated group: the values of its index fields.
/// A prefix is the indices above the group; the Untersachbereich takes no part.
class IndexFeldTabelle {
public:
    using SchluesselMap = std::map<std::string, long, std::less<>>;

    explicit IndexFeldTabelle(const Formmodell& modell) : modell_(modell) {}

    /// For every stored value. Of two occurrences with one key, the later one keeps it.
    void registriereWert(const Vorkommen& vorkommen, std::string_view wert);
    /// For every excluded occurrence; only those of index fields are noted.
    void registriereAusgeschlossen(const Vorkommen& vorkommen);

    /// Whether exactly one occurrence of the index field is excluded under its prefix.
    bool istEinmalAusgeschlossen(const Vorkommen& indexFeld) const;
    /// `IndexNichtGefunden` when the key names no occurrence.
    long vorkommenZuSchluessel(const ContainerInfo& gruppe, IndexSpan praefix, std::string_view schluessel) const;
    /// Null when the group has no keys there.
    const SchluesselMap* schluesselMap(const ContainerInfo& gruppe, IndexSpan praefix) const;
    bool keineSchluessel(const ContainerInfo& gruppe, IndexSpan praefix) const
    {
        return schluesselMap(gruppe, praefix) == nullptr;
    }
    /// The paths of the group's own index fields and of those of every group around it.
    static std::set<std::string_view> indexFeldPfade(const ContainerInfo& gruppe);

    /// The optional index fields with a standard value whose group occurs just once, and without a key.
    std::vector<Vorkommen> indexFelderMitStandardwert() const;
    /// Empty when the field has none.
    static std::string_view standardwert(const FeldInfo& feld);
    static bool hatStandardwert(const FeldInfo& feld) { return !standardwert(feld).empty(); }

    /// Writes equal numbers alike: "-007,500" becomes "-7,5". The keys of other formats stay as they are.
    std::string normalisiereSchluessel(const FeldInfo& feld, std::string_view text) const;

private:
    /// An element's position in the model, and a prefix.
    using Ort = std::pair<std::size_t, Indizes>;

    void registriereSchluessel(const Vorkommen& indexFeld, std::string_view wert);
    void registriereVorkommen(const Vorkommen& vorkommen);

    const Formmodell& modell_;
    std::map<Ort, SchluesselMap> schluesselTabelle_;
    std::map<Ort, std::set<long>> vorkommenTabelle_;
    std::map<Ort, int> ausgeschlosseneIndexFelder_;
};

} // namespace dravikrules_39_0
