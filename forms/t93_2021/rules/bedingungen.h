#pragma once

#include "forms/t93_2021/tables/tabellen.h"
#include "forms/t93_2021/zeile.h"

#include <string_view>

// The conditions that rules of several subjects share. The comment of a rule says what it demands; its function
// answers the opposite, the condition under which it reports.
namespace zaro_t93_2021 {

// The main form and its annexes.
inline constexpr std::string_view USt2A = "USt2A";
inline constexpr std::string_view UN = "UN";
inline constexpr std::string_view FV = "FV";

/// Some of `angaben` is filled, and none of `verlangt`.
inline Wahrheit angegebenOhne(const Zeile& z, const Felder& angaben, const Felder& verlangt)
{
    return und3(z.istEinesGesetzt(angaben), z.sindAlleLeer(verlangt));
}

/// A total and some of its amounts are given, and they do not add up to the cent.
inline Wahrheit summeWeichtAb(const Zeile& z, Feld summe, const Felder& posten)
{
    return und3(z.sindAlleGesetzt(summe), z.istEinesGesetzt(posten), z.zahl(summe) != z.summe(posten));
}

inline Wahrheit istUngleichNull(const Zeile& z, Feld feld)
{
    return und3(z.sindAlleGesetzt(feld), z.zahl(feld) != 0);
}

// Neither of these two holds when the only value in lines 33 and 34 is excluded.

inline Wahrheit istKleinunternehmer(const Zeile& z)
{
    return z.istEinesGesetzt(Kleinunternehmerumsaetze);
}

inline Wahrheit istKeinKleinunternehmer(const Zeile& z)
{
    return z.sindAlleLeer(Kleinunternehmerumsaetze);
}

} // namespace zaro_t93_2021
