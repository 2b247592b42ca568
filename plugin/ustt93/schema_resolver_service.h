/*
 * Declares the resolver that names the main schema and version "2021" for this form, and reports
 * that there is no schema catalog.
 */
#pragma once

#include "plugin/services/base_resolver.h"

namespace zaro::ustt93::vz2021 {

class SchemaResolverService final : public qir2::BaseResolverService {
public:
    explicit SchemaResolverService(std::unique_ptr<iface::IServiceKontext> context);

    std::string getMainSchema() const override;
    bool hasSchemaCatalog() const override { return false; }
    std::string getSchemaVersion() const override { return "2021"; }
};

} // namespace zaro::ustt93::vz2021
