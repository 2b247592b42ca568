/*
 * Links the living logs of a thread into a stack whose newest member receives the module's lines.
 */
#include "host/services/log.h"

#include <utility>

namespace tolvaren::host {
namespace {

/// Hostile input can cause a line for each of its elements.
constexpr std::size_t MaxErrorLines = 10;

constinit thread_local Log* newestLog = nullptr;

struct SilentLog final : iface::ILog {
    void log(iface::LogLevel, std::string_view) override {}
    bool isEnabled(iface::LogLevel) const override { return false; }
};

} // namespace

Log::Log(Sink sink) : sink_(std::move(sink)), previous_(std::exchange(newestLog, this)) {}

Log::~Log()
{
    // Correct only if logs die in reverse order of creation, on their own thread, as local
    // variables do.
    newestLog = previous_;
}

iface::ILog* Log::current()
{
    static SilentLog silent;
    return newestLog != nullptr ? static_cast<iface::ILog*>(newestLog) : &silent;
}

void Log::log(iface::LogLevel level, std::string_view text)
{
    // From the eleventh error line on, only the sink still gets the text.
    if (level == iface::LogLevel::Error && errors_.size() < MaxErrorLines) {
        errors_.emplace_back(text);
    }
    if (sink_) {
        sink_(level, text);
    }
}

} // namespace tolvaren::host
