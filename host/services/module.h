#pragma once

#include "host/api/module.h"
#include "host/services/settings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// A loaded and initialised module. Destroy every service and request that has met it before it goes.
/// Load it before threads start; after that any thread may create services. Failures throw `std::runtime_error`.
class Module final : private iface::IPluginRegistry {
public:
    struct Versions {
        std::string product;
        std::string file;
        std::string api;
    };

    struct Registration {
        iface::ServiceType type;
        std::string exportName;
        std::string pluginName;
        iface::ServiceInfo info;
    };

    /// Where the module lies in the tree that the running program belongs to.
    static std::filesystem::path defaultPath();

    /// Also offers all our factories to the module.
    explicit Module(const std::filesystem::path& path = defaultPath());

    const Versions& versions() const { return versions_; }
    const std::vector<Registration>& registrations() const { return registrations_; }

    std::unique_ptr<iface::IDravikDataProcessingService> dataProcessing(const Settings& settings = {}) const;
    std::unique_ptr<iface::IProcessingInfoService> processingInfo() const;
    std::unique_ptr<iface::ISchemaResolverService> schemaResolver() const;
    std::unique_ptr<iface::ISelectListService> selectLists() const;

private:
    void setVersions(std::string_view product, std::string_view file, std::string_view api) override;
    void registerService(iface::ServiceType type, std::string_view exportName, std::string_view pluginName,
                         const iface::ServiceInfo& info) override;

    template <class Function>
    Function& findExport(const char* name) const;

    template <class Service>
    std::unique_ptr<Service> createService(iface::ServiceType type, const Settings& settings = {}) const;

    std::unique_ptr<void, int (*)(void*)> library_;
    Versions versions_;
    std::vector<Registration> registrations_;
};

} // namespace tolvaren::host
