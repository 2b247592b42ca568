#pragma once

#include "rules/meta/datenart/lokale_pflicht_info.h"

#include <string_view>
#include <vector>

namespace zaro_t93_2021 {

/// Which fields become mandatory once others are filled in. Only the metadata's question "PflichtFelder" reads these
/// groups; the rules do not.
std::vector<dravikrules_39_0::MetaLokalePflichtInfo>
erzeugeAdditivPflichtfelder(const dravikrules_39_0::IMetaDataValidierung& metaDaten);

/// Reads the fields of a group from "E3300204[1,1,0,1];E3300301[1,1,1,1]". Empty entries are skipped.
std::vector<dravikrules_39_0::FeldReferenz> parseIdentifierListe(std::string_view text);

} // namespace zaro_t93_2021
