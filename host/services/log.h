#pragma once

#include "host/api/host_objects.h"

#include <functional>
#include <string>
#include <vector>

namespace tolvaren::host {

namespace iface = zaro::plugin2::iface;

/// While it lives, it receives what the module logs on this thread. So the lines of concurrent requests never mix.
class Log final : public iface::ILog {
public:
    using Sink = std::function<void(iface::LogLevel, std::string_view)>;

    /// The sink, if there is one, gets the lines of every level.
    explicit Log(Sink sink = {});
    ~Log() override;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// The factory for `ILog`: the newest log of this thread or, without one, a log that drops every line.
    static iface::ILog* current();

    void log(iface::LogLevel level, std::string_view text) override;
    bool isEnabled(iface::LogLevel level) const override { return sink_ || level == iface::LogLevel::Error; }

    /// The first error lines, which tell why an operation failed.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    Sink sink_;
    Log* previous_;
    std::vector<std::string> errors_;
};

} // namespace tolvaren::host
