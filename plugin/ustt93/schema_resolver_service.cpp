/*
 * Serves the schemas of the 2021 form from a table that maps file names to embedded texts.
 */
#include "plugin/ustt93/schema_resolver_service.h"

#include "forms/t93_2021/schemas/schemas.h"

namespace zaro::ustt93::vz2021 {
namespace {

// Used for the table and for getMainSchema, so the two names cannot drift apart.
constexpr std::string_view MainSchema = "dravik11_50_extern.xsd";

constexpr qir2::SchemaEintrag Schemas[] = {
    {MainSchema, zaro_t93_2021::envelopeSchema},
    {"T93-2021-Nutzdaten.xsd", zaro_t93_2021::nutzdatenSchema},
    {"T93-2021.xsd", zaro_t93_2021::formSchema},
};

} // namespace

SchemaResolverService::SchemaResolverService(std::unique_ptr<iface::IServiceKontext> context)
    : BaseResolverService(std::move(context), Schemas)
{}

std::string SchemaResolverService::getMainSchema() const
{
    // Gives "./dravik11_50_extern.xsd", while the table holds the name without "./".
    return std::string("./").append(MainSchema);
}

} // namespace zaro::ustt93::vz2021
