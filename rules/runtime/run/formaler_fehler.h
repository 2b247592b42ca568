#pragma once

#include "rules/meta/formats/pruef_kontext.h"
#include "rules/runtime/run/run_state.h"

#include <string_view>

namespace dravikrules_39_0 {

/// The context in which a run checks a value formally. A run that asks for hints only reports nothing through it.
PruefKontext pruefKontext(const RunState& runState, IErgebnis& ergebnis, ILogger& logger, const IIdentifier& identifier,
                          std::string_view wert = {});

/// Reports a formal finding that no format has made. "<fieldName>" in the text is filled in.
void meldeFormalenFehler(const PruefKontext& kontext, std::string_view schluessel, std::string_view text,
                         bool mitLogzeile = true);

} // namespace dravikrules_39_0
