/*
 * Loads the module's shared library, initialises it and creates its services on demand. The
 * constructor passes itself to the module as the registry, and what is registered there tells
 * `createService` which export makes a service of the wanted type. Exports are looked up by name
 * at each use, so the library has to stay loaded as long as anything from it is alive.
 */
#include "host/services/module.h"

#include "host/services/factories.h"
#include "platform/files.h"
#include "platform/xerces.h"

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

namespace tolvaren::host {

std::filesystem::path Module::defaultPath()
{
    // Goes up from the program's folder: /opt/app/bin/tool leads to /opt/app/lib/Tolvaren_2021.so.
    return platform::executablePath().parent_path().parent_path() / "lib" / "Tolvaren_2021.so";
}

// With `RTLD_NOW` an unresolved symbol fails here and not in the middle of a later call. If the
// constructor throws further down, `library_` still closes the library.
Module::Module(const std::filesystem::path& path) : library_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL), ::dlclose)
{
    if (!library_) {
        throw std::runtime_error(std::string("cannot load the module: ") + ::dlerror());
    }
    platform::initializeXerces();
    // The table is filled before the module's first export is called, so its code finds the
    // factories from the start.
    installFactories();

    std::list<int> types;
    findExport<iface::GetTypesExport>(iface::GetTypesExportName)(types);
    if (std::ranges::find(types, iface::PluginType) == types.end()) {
        throw std::runtime_error(path.string() + " is a module of another type");
    }
    if (!findExport<iface::InitializeExport>(iface::InitializeExportName)(this)) {
        throw std::runtime_error(path.string() + " failed to initialise");
    }
}

void Module::setVersions(std::string_view product, std::string_view file, std::string_view api)
{
    // The views are copied, as their text need not outlive the call.
    versions_ = {std::string(product), std::string(file), std::string(api)};
}

void Module::registerService(iface::ServiceType type, std::string_view exportName, std::string_view pluginName,
                             const iface::ServiceInfo& info)
{
    registrations_.push_back({type, std::string(exportName), std::string(pluginName), info});
}

template <class Function>
Function& Module::findExport(const char* name) const
{
    void* symbol = ::dlsym(library_.get(), name);
    if (symbol == nullptr) {
        throw std::runtime_error(std::string("the module does not export ") + name);
    }
    // The cast cannot be checked: `Function` must match the real signature of the export.
    return *reinterpret_cast<Function*>(symbol);
}

template <class Service>
std::unique_ptr<Service> Module::createService(iface::ServiceType type, const Settings& settings) const
{
    // If a type was registered twice, the first entry wins.
    const auto registration = std::ranges::find(registrations_, type, &Registration::type);
    if (registration == registrations_.end()) {
        throw std::runtime_error("the module has no service of type " + std::to_string(static_cast<int>(type)));
    }
    auto& create = findExport<iface::ServiceExport<Service>>(registration->exportName.c_str());
    // `release` gives the context away to the new service, and the raw pointer that comes back is
    // owned from here on.
    return std::unique_ptr<Service>(create(makeContext(settings).release()));
}

std::unique_ptr<iface::IDravikDataProcessingService> Module::dataProcessing(const Settings& settings) const
{
    return createService<iface::IDravikDataProcessingService>(iface::ServiceType::DataProcessing, settings);
}

std::unique_ptr<iface::IProcessingInfoService> Module::processingInfo() const
{
    return createService<iface::IProcessingInfoService>(iface::ServiceType::ProcessingInfo);
}

std::unique_ptr<iface::ISchemaResolverService> Module::schemaResolver() const
{
    return createService<iface::ISchemaResolverService>(iface::ServiceType::SchemaResolver);
}

std::unique_ptr<iface::ISelectListService> Module::selectLists() const
{
    return createService<iface::ISelectListService>(iface::ServiceType::SelectList);
}

} // namespace tolvaren::host
