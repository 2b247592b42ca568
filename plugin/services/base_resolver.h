/*
 * Serves compressed schemas by name from a table supplied at construction, which pairs each name
 * with a function, so that data are fetched only for the schema asked for.
 */
#pragma once

#include "platform/compression.h"
#include "plugin/services/base_service.h"

#include <span>

namespace zaro::qir2 {

struct SchemaEintrag {
    // The characters are not copied: a string literal will do, a temporary string will not.
    std::string_view name;
    tolvaren::platform::Compressed (*daten)();
};

/// Hands out the schemas of a table, which must outlive it.
class BaseResolverService : public BasePluginService<iface::ISchemaResolverService> {
public:
    BaseResolverService(std::unique_ptr<iface::IServiceKontext> context, std::span<const SchemaEintrag> schemas)
        : BasePluginService(std::move(context)), schemas_(schemas)
    {}

    std::optional<iface::CompressedSchema> resolveSchema(std::string_view name) const override;
    std::string getSchemaVersion() const override { return "NN"; }
    std::string getSchemaZusatz() const override { return {}; }

private:
    std::span<const SchemaEintrag> schemas_;
};

} // namespace zaro::qir2
