/*
 * Builds the rule trace and timing lines and sends them through the wrapped logger. A measurement
 * begins with `starteZeitmessung`, whose result goes back into one of the two elapsed-time
 * methods. While the trace is off that start is empty, which makes them return without a line.
 */
#include "rules/runtime/report/validation_logger.h"

#include <string>

namespace dravikrules_39_0 {

void ValidationLogger::regelWirdGeprueft(std::string_view regel)
{
    if (trace_) {
        trace("Regel '" + std::string(regel) + "' wird geprueft.");
    }
}

void ValidationLogger::regelNichtAusgewertet(std::string_view regel, std::string_view grund)
{
    if (trace_) {
        // Hangs on the trace flag but goes out at info level.
        info("Regel <" + std::string(regel) + "> wird nicht ausgewertet. " + std::string(grund));
    }
}

void ValidationLogger::regelFeuert(std::string_view regel, const IIdentifier& identifier, const IDaten& daten)
{
    if (trace_) {
        info("Regel '" + std::string(regel) + "' feuert fuer '" + daten.getPfad(identifier) + "'");
    }
}

ValidationLogger::Zeitpunkt ValidationLogger::starteZeitmessung() const
{
    return trace_ ? Zeitpunkt(std::chrono::steady_clock::now()) : std::nullopt;
}

void ValidationLogger::getVerstricheneZeit(std::string_view text, const Zeitpunkt& start)
{
    // A count of 1 leaves out the bracketed number.
    logVerstricheneZeit(text, 1, start);
}

void ValidationLogger::logVerstricheneZeit(std::string_view text, long vorkommen, const Zeitpunkt& start)
{
    if (!start) {
        return;
    }
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - *start);
    // With the text "A" and 3 occurrences the line begins "A(3): ".
    const std::string zusatz = vorkommen == 1 ? "" : "(" + std::to_string(vorkommen) + ")";
    trace(std::string(text) + zusatz + ": " + std::to_string(dauer.count()) + " microsec");
}

} // namespace dravikrules_39_0
