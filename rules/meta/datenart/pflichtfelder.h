#pragma once

#include "rules/meta/datenart/lokale_pflicht_info.h"
#include "rules/runtime/data/identifier.h"

#include <optional>
#include <set>
#include <span>
#include <string_view>

namespace dravikrules_39_0 {

class Formmodell;

/// What some fields have in common.
class PflichtFeldKontext {
public:
    /// Throws `std::invalid_argument` for an identifier without indices.
    PflichtFeldKontext(const InterneIdentifierMenge& felder, const Formmodell& modell);

    /// The names of their sections. A field that lies in none gives the empty name.
    const std::set<std::string_view>& getAbschnitte() const { return abschnitte_; }
    bool hatGenauEinenAbschnitt() const { return abschnitte_.size() == 1; }
    /// `IndexBeliebig` when their first indices differ.
    long getErsterIndex() const { return ersterIndex_.value_or(IndexBeliebig); }
    /// That of the last field that has one.
    int getUntersachbereich() const { return untersachbereich_; }

private:
    std::set<std::string_view> abschnitte_;
    std::optional<long> ersterIndex_;
    int untersachbereich_ = KeinUntersachbereich;
};

/// The fields that are mandatory for someone who holds the given ones; an index 0 stands for any occurrence.
/// Nothing when the input is empty or mixes Untersachbereiche. Throws `std::invalid_argument` for a name that is no
/// field, and for a field without indices.
std::optional<IdentifierMenge> ermittlePflichtFelder(const IdentifierMenge& eingabe, const IMetaDataValidierung& meta,
                                                     std::span<const MetaLokalePflichtInfo> additiveGruppen);

} // namespace dravikrules_39_0
