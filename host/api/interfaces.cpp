// The destructors stand here so that each interface has its type information in this library alone.
#include "host/api/module.h"

namespace zaro::plugin2::iface {

IAuftragsParameter::~IAuftragsParameter() = default;
IAuftrag::~IAuftrag() = default;
IDefinitionsdaten::~IDefinitionsdaten() = default;
IFehlertexte::~IFehlertexte() = default;
IServiceKontext::~IServiceKontext() = default;
IEinstellungen::~IEinstellungen() = default;
IFileSystemObject::~IFileSystemObject() = default;
IFortschritt::~IFortschritt() = default;
ISchluesselPruefer::~ISchluesselPruefer() = default;
IHersteller::~IHersteller() = default;
ILog::~ILog() = default;
IPluginRegistry::~IPluginRegistry() = default;
INutzdaten::~INutzdaten() = default;
INutzdatenblock::~INutzdatenblock() = default;
IPrintDatenIterator::~IPrintDatenIterator() = default;
IService::~IService() = default;
IDravikDataProcessingService::~IDravikDataProcessingService() = default;
IProcessingInfoService::~IProcessingInfoService() = default;
ISchemaResolverService::~ISchemaResolverService() = default;
ISelectListService::~ISelectListService() = default;

} // namespace zaro::plugin2::iface
