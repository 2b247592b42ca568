// The least that a host does to get a result document. See docs/hosting.md.
// It borrows request and reference data from the bundled host; yours implement the interfaces of host/api.

#include "host/api/module.h"
#include "host/services/request.h"
#include "host/services/tax_offices.h"
#include "host/services/texts.h"
#include "platform/files.h"

#include <dlfcn.h>

#include <iostream>
#include <memory>

using namespace zaro::plugin2::iface;

namespace {

struct Registry final : IPluginRegistry {
    void setVersions(std::string_view, std::string_view, std::string_view) override {}
    void registerService(ServiceType type, std::string_view exportName, std::string_view, const ServiceInfo&) override
    {
        exportNames[type] = exportName;
    }

    std::map<ServiceType, std::string> exportNames;
};

Rueckgabe check(void* module, std::string_view declaration)
{
    Registry registry;
    reinterpret_cast<InitializeExport*>(dlsym(module, InitializeExportName))(&registry);

    const std::string& name = registry.exportNames.at(ServiceType::DataProcessing);
    const auto create = reinterpret_cast<ServiceExport<IDravikDataProcessingService>*>(dlsym(module, name.c_str()));
    const std::unique_ptr<IDravikDataProcessingService> service(create(nullptr));

    tolvaren::host::Request request(declaration);
    std::string result;
    std::string text;
    Rueckgabe code = service->read(request);
    if (code == Rueckgabe::Ok) {
        code = service->process(request, tolvaren::host::TaxOffices(), tolvaren::host::ErrorTexts(), result, text);
    }
    std::cout << result;
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    void* module = argc == 3 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    if (module == nullptr) {
        std::cerr << (argc == 3 ? dlerror() : "usage: minimal-host MODULE DECLARATION") << '\n';
        return 2;
    }
    const Rueckgabe code = check(module, tolvaren::platform::readFile(argv[2]));
    dlclose(module); // Only now that service and request are gone.
    return code == Rueckgabe::Ok || code == Rueckgabe::Hinweise ? 0 : 1;
}
