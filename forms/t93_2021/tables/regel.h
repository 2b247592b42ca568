#pragma once

#include "forms/t93_2021/tables/feldgruppen.h"
#include "rules/runtime/report/ergebnis.h"

#include <span>
#include <string_view>

namespace zaro_t93_2021 {

/// All that is known of a rule but its condition.
struct Regel {
    std::string_view pfad; ///< Its container's path, "/" and its name.
    std::string_view nummer;
    dravikrules_39_0::Meldungsart art = dravikrules_39_0::Meldungsart::Fehler;

    /// It runs for every declaration. Any other rule runs only if the section in which its path lies is present.
    bool immer = false;

    Feld feld;           ///< It reports on this field, and a partial run chooses it by this field.
    Felder weitere = {}; ///< What its condition reads besides.
    std::string_view text;

    constexpr Felder getReferenzen() const { return {feld, weitere}; }
};

/// In the order in which the rules of one kind and section run, which is also that of `getTabellen().regeln`.
std::span<const Regel> getRegeln();

} // namespace zaro_t93_2021
