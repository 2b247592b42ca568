#pragma once

#include "rules/meta/mapping/zuordnungs_regel.h"

namespace dravikrules_39_0 {

/// Throws `std::runtime_error` for an unknown field, a wrong number of indices and a value that its field refuses.
void pruefeFeldwert(const IIdentifier& identifier, const IMetaDatenartVZApp& meta, const std::string& wert);

/// `pruefeFeldwert` for every value. A blank value throws as well.
void pruefeQuelldaten(const IdentifierWerte& daten, const IMetaDatenartVZApp& meta);

/// What one rule proposes, in ascending order of groups. Both maps must have passed `pruefeQuelldaten`.
/// Throws `std::runtime_error` when a value does not fit its target.
ZuordnungsGruppe ermittleZuordnungen(const ZuordnungsRegel& regel, const IdentifierWerte& quellDaten,
                                     const IdentifierWerte& zielDaten, const IZuordnungsAnbieter& anbieter);

} // namespace dravikrules_39_0
