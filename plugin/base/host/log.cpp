#include "plugin/base/host/log.h"

#include "host/api/factories.h"

namespace zaro::qir2 {

iface::ILog* getLogger()
{
    const iface::LogFactory factory = iface::getFactoryFuncById(iface::factory::Log);
    return factory == nullptr ? nullptr : factory();
}

ScopeTrace::ScopeTrace(iface::LogLevel level, std::string_view name) : level_(level), name_(name)
{
    logLine(level_, "{{ Einstieg >>", name_, "<<");
}

ScopeTrace::~ScopeTrace()
{
    try {
        logLine(level_, "}} Ausstieg >>", name_, "<<");
    } catch (...) {
        // A lost trace line must not end the process.
    }
}

} // namespace zaro::qir2
