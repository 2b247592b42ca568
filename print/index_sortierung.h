#pragma once

#include "plugin/base/data/daten.h"

#include <optional>

namespace zaro::qir2 {

struct SortierteWerte {
    QIRDaten::Werte werte;
    QIRDaten::Werte indexWerte; ///< For each value of a sorted row, the value of the row's index field.
};

/// The block's values, with the rows of each group that has an index field numbered by that field's rank, and such a
/// field's enumeration values as display texts. A row without rank keeps its index. Nothing when no group has one.
std::optional<SortierteWerte> sortiereNachIndexfeldern(const QIRDaten& block, const rules::IMetaDatenartVZApp& meta);

} // namespace zaro::qir2
