#include "host/api/print/errors.h"

#include "host/api/factories.h"

namespace zaro::print2 {

PrintException::PrintException(const std::string& message, const char* file, int line)
    : std::runtime_error(message), file_(file), line_(line)
{}

PrintException::~PrintException() = default;

IllegalStateException::~IllegalStateException() = default;

void logPrintError(std::string_view text)
{
    using namespace plugin2::iface;
    const LogFactory getLog = getFactoryFuncById(factory::Log);
    if (ILog* log = getLog != nullptr ? getLog() : nullptr) {
        log->log(LogLevel::Error, text);
    }
}

} // namespace zaro::print2
