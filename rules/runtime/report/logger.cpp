/*
 * Forwards log lines to a given logger or writes them to stderr itself.
 */
#include "rules/runtime/report/logger.h"

#include <cstdio>
#include <string>

namespace dravikrules_39_0 {

SornLoggerImpl::SornLoggerImpl(ILogger* ziel) : ziel_(ziel)
{
    for (std::size_t i = 0; i < aktiv_.size(); ++i) {
        const auto stufe = static_cast<LogStufe>(i);
        // Without a target the enum order decides: Debug, Info and Trace come before Warn and stay
        // off.
        aktiv_[i] = ziel != nullptr ? ziel->isEnabled(stufe) : stufe >= LogStufe::Warn;
    }
}

void SornLoggerImpl::log(LogStufe stufe, std::string_view text)
{
    // Indexed by the level's value, so the order must match `LogStufe`.
    static constexpr std::array Praefixe{"DEBUG::", "INFO::", "TRACE::", "WARN::", "ERROR::", "FATAL::"};
    if (ziel_ != nullptr) {
        // `aktiv_` is not consulted here; filtering is left to the target.
        ziel_->log(stufe, text);
    } else if (isEnabled(stufe)) {
        // One write, so that the lines of several threads do not mix.
        const std::string zeile = Praefixe[static_cast<std::size_t>(stufe)] + std::string(text) + '\n';
        std::fwrite(zeile.data(), 1, zeile.size(), stderr);
    }
}

} // namespace dravikrules_39_0
