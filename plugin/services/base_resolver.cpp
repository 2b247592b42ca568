/*
 * Searches the table from the front for the exact name and calls the entry's function only on a
 * match; an unknown name gives `nullopt`.
 */
#include "plugin/services/base_resolver.h"

#include <algorithm>

namespace zaro::qir2 {

std::optional<iface::CompressedSchema> BaseResolverService::resolveSchema(std::string_view name) const
{
    const auto schema = std::ranges::find(schemas_, name, &SchemaEintrag::name);
    if (schema == schemas_.end()) {
        return std::nullopt;
    }
    const tolvaren::platform::Compressed daten = schema->daten();
    return iface::CompressedSchema{.bytes = daten.bytes, .plainSize = daten.plainSize};
}

} // namespace zaro::qir2
