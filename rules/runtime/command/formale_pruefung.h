#pragma once

#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/report/validation_logger.h"
#include "rules/runtime/run/run_state.h"

#include <optional>
#include <string_view>

namespace dravikrules_39_0 {

class LegalCharTester {
public:
    explicit LegalCharTester(const ZeichenMenge& erlaubteZeichen) : erlaubteZeichen_(erlaubteZeichen) {}

    /// Whether every character of the UTF-8 text can be read and is allowed.
    bool pruefe(std::string_view wert) const;

private:
    const ZeichenMenge& erlaubteZeichen_;
};

/// What the rest of a run must know of its formal check.
struct FormalBefund {
    int anzahlWarnungen = 0;   ///< The findings that did not exclude their field.
    std::optional<int> maxUSB; ///< The highest Untersachbereich limit among the fields that were met.
};

/// Checks the values of the run's data, reports what is wrong with them, and fills the run state with the others.
/// Only the values of `relevante` are looked at, unless that is empty; the indices of all are checked.
FormalBefund pruefeFormal(RunState& runState, const InterneIdentifierMenge& relevante, IErgebnis& ergebnis,
                          ValidationLogger& logger);

} // namespace dravikrules_39_0
