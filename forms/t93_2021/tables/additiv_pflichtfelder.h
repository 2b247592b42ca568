#pragma once

#include "rules/meta/datenart/lokale_pflicht_info.h"

#include <vector>

namespace zaro_t93_2021 {

/// Which fields become mandatory once others are filled in. Only the metadata's question "PflichtFelder" reads these
/// groups; the rules do not.
std::vector<dravikrules_39_0::MetaLokalePflichtInfo>
erzeugeAdditivPflichtfelder(const dravikrules_39_0::IMetaDataValidierung& metaDaten);

} // namespace zaro_t93_2021
