#pragma once

#include <algorithm>
#include <concepts>

namespace dravikrules_39_0 {

/// The result of a rule condition. A rule states its error condition and reports wherever that is not `Falsch`.
enum class Wahrheit {
    Wahr = 0,                ///< True by the values.
    WahrDurchAuslassung = 1, ///< True only because a value is missing.
    Falsch = 2,
};

constexpr Wahrheit alsWahrheit(bool gilt)
{
    return gilt ? Wahrheit::Wahr : Wahrheit::Falsch;
}

/// For a condition that is about something missing.
constexpr Wahrheit durchAuslassung(bool gilt)
{
    return gilt ? Wahrheit::WahrDurchAuslassung : Wahrheit::Falsch;
}

/// For a condition that is known to hold.
constexpr Wahrheit wahr(bool nurDurchAuslassung)
{
    return nurDurchAuslassung ? Wahrheit::WahrDurchAuslassung : Wahrheit::Wahr;
}

/// False dominates, then omission.
constexpr Wahrheit und3(Wahrheit erste, std::same_as<Wahrheit> auto... weitere)
{
    return std::max({erste, weitere...});
}

/// True dominates, then omission.
constexpr Wahrheit oder3(Wahrheit erste, std::same_as<Wahrheit> auto... weitere)
{
    return std::min({erste, weitere...});
}

} // namespace dravikrules_39_0
