#pragma once

#include "rules/runtime/command/validator_intern.h"
#include "rules/runtime/run/run_state.h"

#include <optional>

// How a partial run gets from the names that its caller gives to what the run state holds to be relevant.
namespace dravikrules_39_0 {

/// Before the formal check: the named fields and all fields of the named groups, with the sender's Untersachbereich
/// numbers. Other names are noted as unknown. A known name without any index throws `std::invalid_argument`.
InterneIdentifierMenge erweitereRelevanteFelder(RunState& runState, const IdentifierMenge& felder);

/// After the formal check, which has numbered the Untersachbereiche: registers those fields in the run state.
RelevanteFeldTabelle baueRelevanteFeldTabelle(RunState& runState, const InterneIdentifierMenge& relevante,
                                              std::optional<int> maxUSB);

} // namespace dravikrules_39_0
