#include "plugin/base/host/logger_adapter.h"

#include "host/api/settings.h"
#include "plugin/base/host/host_objects.h"
#include "plugin/base/host/log.h"

namespace zaro::qir2 {
namespace {

using rules::LogStufe;

iface::LogLevel toHostLevel(LogStufe stufe)
{
    switch (stufe) {
    case LogStufe::Trace: return iface::LogLevel::Trace;
    case LogStufe::Debug:
    case LogStufe::Info: return iface::LogLevel::Detail;
    case LogStufe::Warn: return iface::LogLevel::Warning;
    case LogStufe::Error:
    case LogStufe::Fatal: break;
    }
    return iface::LogLevel::Error;
}

} // namespace

QirLoggerAdapter::QirLoggerAdapter(iface::IServiceKontext* context)
    : detail_(HostSettings(context).getBool(iface::setting::DetailLog).value_or(false))
{}

void QirLoggerAdapter::log(LogStufe stufe, std::string_view text)
{
    logLine(toHostLevel(stufe), "QIR  ", text);
}

bool QirLoggerAdapter::isEnabled(LogStufe stufe) const
{
    return detail_ || (stufe != LogStufe::Debug && stufe != LogStufe::Trace);
}

} // namespace zaro::qir2
