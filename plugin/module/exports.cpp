// The six functions that the module exports. host/api/module.h says how a host calls them.
#include "host/api/module.h"
#include "platform/xerces.h"
#include "plugin/base/print_utils.h"
#include "plugin/services/processing_info.h"
#include "plugin/services/registrierung.h"
#include "plugin/services/select_list.h"
#include "plugin/ustt93/data_processing_service.h"
#include "plugin/ustt93/schema_resolver_service.h"
#include "plugin/ustt93/validator.h"
#include "util/version.h"

using namespace zaro;
using iface::IServiceKontext;
using iface::ServiceExport;
using iface::ServiceType;

// Declared by the types that hosts call them with, so that the compiler holds the definitions to those.
extern "C" {
TOLVAREN_API iface::GetTypesExport zaro_plugin_get_types;
TOLVAREN_API iface::InitializeExport zaro_plugin2_initialize;
TOLVAREN_API ServiceExport<iface::IDravikDataProcessingService> zaro_plugin_get_dataprocessing_service_ust_t93;
TOLVAREN_API ServiceExport<iface::IProcessingInfoService> zaro_plugin_get_processinginformation_service_ust_t93;
TOLVAREN_API ServiceExport<iface::ISchemaResolverService> zaro_plugin_get_schema_resolver_service_ust_t93;
TOLVAREN_API ServiceExport<iface::ISelectListService> zaro_plugin_get_selectlistservice_ust_t93;
}

namespace {

using OwnedContext = std::unique_ptr<IServiceKontext>;

// Goes along with each registration, so the four services share one plugin name.
constexpr std::string_view PluginName = "USt_2021";

// The processing info factory copies these pairs into each new service. `setInfo` keeps the first
// value of a key, so a second pair with the same key would have no effect.
constexpr std::pair<std::string_view, std::string_view> Properties[] = {
    {"verfahren", "DravikErklaerung"},
    {"datenArt", "USt"},
    {"allowNonAuthenticatedTransmission", "false"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "true"},
    {"allowFirstPagePrinting", "false"},
    {"forcePrintForSendNoSig", "true"},
    {"transformNutzdaten", "true"},
    {"allowTransportSchluessel", "false"},
    {"validateXmlFull", "true"},
};

} // namespace

extern "C" {

// Appends to the host's list and leaves what is already in it.
void zaro_plugin_get_types(std::list<int>& types)
{
    types.push_back(iface::PluginType);
}

bool zaro_plugin2_initialize(iface::IPluginRegistry* registry)
{
    // Xerces has to be initialised before its classes are used, so this stays ahead of the other
    // steps.
    tolvaren::platform::initializeXerces();
    registry->setVersions(util::getProductVersion().toString(), util::getFileVersion().toString(),
                          util::getApiVersionText());

    iface::ServiceInfo info = qir2::getRegistrierungsInfo(ustt93::getValidator());
    // Captures `info` by reference, so each call passes the map as it stands at that moment.
    const auto offer = [&](ServiceType type, std::string_view exportName) {
        registry->registerService(type, exportName, PluginName, info);
    };
    // These names repeat those of the exported functions as plain strings. The compiler does not
    // notice when only one side is renamed.
    offer(ServiceType::SelectList, "zaro_plugin_get_selectlistservice_ust_t93");
    offer(ServiceType::ProcessingInfo, "zaro_plugin_get_processinginformation_service_ust_t93");
    offer(ServiceType::SchemaResolver, "zaro_plugin_get_schema_resolver_service_ust_t93");
    // Added after the first three registrations, so that only the data processing service carries
    // this entry. Moved further up, it would go out with the others too.
    info["Druckvorlage-Information"] = qir2::PrintUtils::getDruckvorlageInformation(ustt93::DruckvorlageT93);
    offer(ServiceType::DataProcessing, "zaro_plugin_get_dataprocessing_service_ust_t93");
    return true;
}

iface::IDravikDataProcessingService* zaro_plugin_get_dataprocessing_service_ust_t93(IServiceKontext* context)
{
    // Taken over first, so that the context is released even if getting the validator or building
    // the service throws. The caller owns the returned service.
    OwnedContext owned(context);
    return new ustt93::UStT93DataProcessingService(ustt93::getValidator(), std::move(owned));
}

iface::IProcessingInfoService* zaro_plugin_get_processinginformation_service_ust_t93(IServiceKontext* context)
{
    auto service = std::make_unique<qir2::ProcessingInfoService>(OwnedContext(context));
    for (const auto& [key, value] : Properties) {
        service->setInfo(key, value);
    }
    // Until this point the smart pointer destroys service and context if `setInfo` throws. From
    // here on the caller owns both.
    return service.release();
}

iface::ISchemaResolverService* zaro_plugin_get_schema_resolver_service_ust_t93(IServiceKontext* context)
{
    OwnedContext owned(context);
    return new ustt93::vz2021::SchemaResolverService(std::move(owned));
}

iface::ISelectListService* zaro_plugin_get_selectlistservice_ust_t93(IServiceKontext* context)
{
    OwnedContext owned(context);
    // The service keeps a reference to these metadata, so they must live at least as long as it
    // does.
    return new qir2::SelectListService(ustt93::getValidator().getMeta(), std::move(owned));
}

} // extern "C"
