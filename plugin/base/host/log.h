#pragma once

#include "host/api/host_objects.h"
#include "plugin/base/namespaces.h"

#include <concepts>
#include <string>
#include <string_view>

namespace zaro::qir2 {

/// The host's log, or null.
iface::ILog* getLogger();

namespace detail {

inline void appendLogPart(std::string& line, std::string_view text)
{
    line += text;
}

inline void appendLogPart(std::string& line, char character)
{
    line += character;
}

void appendLogPart(std::string& line, std::integral auto number)
{
    line += std::to_string(number);
}

} // namespace detail

/// Logs texts and integers as one line, which is not built when the host has no log or drops the level.
void logLine(iface::LogLevel level, const auto&... parts)
{
    if (iface::ILog* logger = getLogger(); logger != nullptr && logger->isEnabled(level)) {
        std::string line;
        (detail::appendLogPart(line, parts), ...);
        logger->log(level, line);
    }
}

void logTrace(const auto&... parts)
{
    logLine(iface::LogLevel::Trace, parts...);
}

void logDetail(const auto&... parts)
{
    logLine(iface::LogLevel::Detail, parts...);
}

void logInfo(const auto&... parts)
{
    logLine(iface::LogLevel::Info, parts...);
}

void logWarning(const auto&... parts)
{
    logLine(iface::LogLevel::Warning, parts...);
}

/// Hosts show these lines to the user as the cause of a failure.
void logError(const auto&... parts)
{
    logLine(iface::LogLevel::Error, parts...);
}

/// Logs that a function is entered and left. The name must outlive the trace.
class ScopeTrace {
public:
    ScopeTrace(iface::LogLevel level, std::string_view name);
    ~ScopeTrace();
    ScopeTrace(const ScopeTrace&) = delete;
    ScopeTrace& operator=(const ScopeTrace&) = delete;

private:
    iface::LogLevel level_;
    std::string_view name_;
};

} // namespace zaro::qir2
