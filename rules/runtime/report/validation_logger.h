#pragma once

#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/logger.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace dravikrules_39_0 {

/// The caller's logger for the length of one run, with the rule trace and the timings.
/// Both hang on the trace level alone, which is asked once, so that a silent run pays nothing for them.
class ValidationLogger final : public ILogger {
public:
    /// Empty while the trace is off.
    using Zeitpunkt = std::optional<std::chrono::steady_clock::time_point>;

    explicit ValidationLogger(ILogger& logger) : logger_(logger), trace_(logger.isTraceEnabled()) {}

    ILogger& getLogger() const { return logger_; }
    void log(LogStufe stufe, std::string_view text) override { logger_.log(stufe, text); }
    bool isEnabled(LogStufe stufe) const override
    {
        return stufe == LogStufe::Trace ? trace_ : logger_.isEnabled(stufe);
    }

    void regelWirdGeprueft(std::string_view regel);
    void regelNichtAusgewertet(std::string_view regel, std::string_view grund);
    void regelFeuert(std::string_view regel, const IIdentifier& identifier, const IDaten& daten);

    Zeitpunkt starteZeitmessung() const;
    /// Logs "text: 12 microsec".
    void getVerstricheneZeit(std::string_view text, const Zeitpunkt& start);
    /// The same, with "(vorkommen)" behind the text unless that is 1.
    void logVerstricheneZeit(std::string_view text, long vorkommen, const Zeitpunkt& start);

private:
    ILogger& logger_;
    bool trace_;
};

} // namespace dravikrules_39_0
