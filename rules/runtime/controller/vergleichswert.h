#pragma once

#include "rules/runtime/run/run_state.h"

#include <string_view>
#include <variant>

namespace dravikrules_39_0 {

/// A value as the key of an ordered set: as a number, "1,50" equals "1,5". It borrows its text.
/// A number too large to be read has no order, and so stays a text.
using Vergleichswert = std::variant<std::string_view, RationalNumber>;

inline Vergleichswert vergleichswert(std::string_view text, bool numerisch)
{
    const RationalNumber zahl = numerisch ? RationalNumber(text) : RationalNumber::ungueltig();
    return zahl.istUngueltig() ? Vergleichswert(text) : Vergleichswert(zahl);
}

inline Vergleichswert vergleichswert(const RunState& runState, const Vorkommen& feld, bool numerisch)
{
    const std::optional<RationalNumber> zahl = numerisch ? runState.getZahl(feld) : std::nullopt;
    return zahl && !zahl->istUngueltig() ? Vergleichswert(*zahl) : Vergleichswert(runState.getWert(feld));
}

} // namespace dravikrules_39_0
