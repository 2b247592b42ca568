#pragma once

#include "host/api/services.h"
#include "host/api/visibility.h"

#include <list>
#include <map>
#include <string>
#include <string_view>

// How a host finds its way into a module: it looks up the two exports named here, and learns the rest from them.
namespace zaro::plugin2::iface {

/// The type of a module that has `zaro_plugin2_initialize`.
inline constexpr int PluginType = 2;

enum class ServiceType { SelectList = 1, DataProcessing = 2, ProcessingInfo = 4, SchemaResolver = 7 };

using ServiceInfo = std::map<std::string, std::string>;

/// Is called during `zaro_plugin2_initialize` only, on its thread. Arguments are borrowed for the call.
class TOLVAREN_API IPluginRegistry {
public:
    virtual ~IPluginRegistry();

    virtual void setVersions(std::string_view product, std::string_view file, std::string_view api) = 0;

    /// `exportName` names a `ServiceExport` for the interface of that type.
    virtual void registerService(ServiceType type, std::string_view exportName, std::string_view pluginName,
                                 const ServiceInfo& info) = 0;
};

/// Appends the module's plugin type.
using GetTypesExport = void(std::list<int>& types);
inline constexpr const char* GetTypesExportName = "zaro_plugin_get_types";

/// Registers the module's versions and services. Call it before any service export, and while no other thread of the
/// process uses the module or initialises Xerces.
using InitializeExport = bool(IPluginRegistry* registry);
inline constexpr const char* InitializeExportName = "zaro_plugin2_initialize";

/// Creates a service, never null, which the caller owns. It takes over the context, which may be null, even when it
/// throws. Any thread may call it.
template <class Service>
using ServiceExport = Service*(IServiceKontext* context);

} // namespace zaro::plugin2::iface
