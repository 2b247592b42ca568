#pragma once

#include <array>
#include <string_view>

namespace dravikrules_39_0 {

enum class LogStufe { Debug, Info, Trace, Warn, Error, Fatal };

/// Where the engine logs. Callers ask whether a level is on before they build its text.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void log(LogStufe stufe, std::string_view text) = 0;
    virtual bool isEnabled(LogStufe stufe) const = 0;

    void debug(std::string_view text) { log(LogStufe::Debug, text); }
    void info(std::string_view text) { log(LogStufe::Info, text); }
    void trace(std::string_view text) { log(LogStufe::Trace, text); }
    void warn(std::string_view text) { log(LogStufe::Warn, text); }
    void error(std::string_view text) { log(LogStufe::Error, text); }
    void fatal(std::string_view text) { log(LogStufe::Fatal, text); }

    bool isDebugEnabled() const { return isEnabled(LogStufe::Debug); }
    bool isInfoEnabled() const { return isEnabled(LogStufe::Info); }
    bool isTraceEnabled() const { return isEnabled(LogStufe::Trace); }
    bool isWarnEnabled() const { return isEnabled(LogStufe::Warn); }
    bool isErrorEnabled() const { return isEnabled(LogStufe::Error); }
    bool isFatalEnabled() const { return isEnabled(LogStufe::Fatal); }
};

/// Logs nothing.
class LoggerImpl final : public ILogger {
public:
    void log(LogStufe, std::string_view) override {}
    bool isEnabled(LogStufe) const override { return false; }
};

/// Passes lines on to another logger, whose levels it asks once. Without one it writes warnings and worse to stderr.
class SornLoggerImpl final : public ILogger {
public:
    explicit SornLoggerImpl(ILogger* ziel = nullptr);

    void log(LogStufe stufe, std::string_view text) override;
    bool isEnabled(LogStufe stufe) const override { return aktiv_[static_cast<std::size_t>(stufe)]; }

private:
    ILogger* ziel_;
    std::array<bool, 6> aktiv_{};
};

} // namespace dravikrules_39_0
