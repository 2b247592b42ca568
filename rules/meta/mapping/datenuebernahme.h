#pragma once

#include "rules/meta/mapping/zuordnungs_regel.h"

#include <optional>
#include <vector>

// A data kind's answers about carrying data from one declaration into another. Nothing is ever written to a
// declaration: the answers only propose. Wrong parameters throw `std::runtime_error`.

namespace dravikrules_39_0 {

class IMetaDataValidierung;

/// Parameters: `IDaten*`, the definition data (may be null), and an `IdentifierWerte*` that takes the values that do
/// not fit the form. Every other value becomes a group of its own.
std::vector<ZuordnungsGruppe> frageDatenuebernahmeInnerhalbVonVZ(const IMetaDataValidierung& meta,
                                                                 const MetaParameter& parameter);

/// The same, with a further `IdentifierWerte*` in second place, which is not read.
std::vector<ZuordnungsGruppe> frageEinfuelldatenAusVorjahr(const IMetaDataValidierung& meta,
                                                           const MetaParameter& parameter);

/// Parameters: the `IdentifierWerte` of the source and of the target. One group for each rule that proposes something.
std::vector<ZuordnungsGruppe> frageZuordnungEinfuelldaten(const IZuordnungsAnbieter& anbieter,
                                                          const MetaParameter& parameter);

/// Parameters: the source `IDaten*`, an `IErgebnis*` for their errors, and optionally an `ILogger*`.
/// The empty set when the data has errors, and nothing when no rule reads it.
std::optional<IdentifierMenge> frageZuordnungBenoetigteZielFelder(const IZuordnungsAnbieter& anbieter,
                                                                  const MetaParameter& parameter);

} // namespace dravikrules_39_0
