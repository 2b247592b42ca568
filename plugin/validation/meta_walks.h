#pragma once

#include "plugin/base/namespaces.h"
#include "rules/meta/model/entities.h"
#include "rules/runtime/data/identifier.h"

#include <string_view>
#include <vector>

// Walks over the tree of a form's containers.
namespace zaro::qir2 {

/// Adds the first-page fields at and below a container, each for all its occurrences. An unknown container is logged.
void sammleKontextFelder(std::string_view kontext, const rules::IMetaDatenartVZApp& meta,
                         rules::IdentifierMenge& felder);

/// Appends the container's fields and then, depth first, those of its containers.
void collectMetaEintraege(const rules::IMetaContainer& container, std::vector<const rules::IMetaFeld*>& felder);

} // namespace zaro::qir2
