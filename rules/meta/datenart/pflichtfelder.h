#pragma once

#include "rules/meta/datenart/lokale_pflicht_info.h"
#include "rules/runtime/data/identifier.h"

#include <optional>
#include <span>

namespace dravikrules_39_0 {

/// The fields that are mandatory for someone who holds the given ones; an index 0 stands for any occurrence.
/// Nothing when the input is empty, names something that is no field, lacks indices or mixes Untersachbereiche.
std::optional<IdentifierMenge> ermittlePflichtFelder(const IdentifierMenge& eingabe, const IMetaDataValidierung& meta,
                                                     std::span<const MetaLokalePflichtInfo> additiveGruppen);

} // namespace dravikrules_39_0
