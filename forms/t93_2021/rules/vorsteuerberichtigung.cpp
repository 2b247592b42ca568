#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

/// Changed circumstances of land and buildings (line 137) should have an amount in line 147.
Wahrheit R_zaro_t93_2021::regel_USt_30925(const Zeile& z)
{
    return angegebenOhne(z, E3007601, {E3008701, E3008702});
}

/// An amount in line 147 should have its mark in line 137.
Wahrheit R_zaro_t93_2021::regel_USt_30926(const Zeile& z)
{
    return angegebenOhne(z, {E3008701, E3008702}, E3007601);
}

/// Changed circumstances of other assets (line 138) should have an amount in line 148.
Wahrheit R_zaro_t93_2021::regel_USt_30927(const Zeile& z)
{
    return angegebenOhne(z, E3008501, {E3008801, E3008802});
}

/// An amount in line 148 should have its mark in line 138.
Wahrheit R_zaro_t93_2021::regel_USt_30928(const Zeile& z)
{
    return angegebenOhne(z, {E3008801, E3008802}, E3008501);
}

/// Changed circumstances of assets used only once (line 139) should have an amount in line 149.
Wahrheit R_zaro_t93_2021::regel_USt_30929(const Zeile& z)
{
    return angegebenOhne(z, E3008601, {E3008803, E3008804});
}

/// An amount in line 149 should have its mark in line 139.
Wahrheit R_zaro_t93_2021::regel_USt_30930(const Zeile& z)
{
    return angegebenOhne(z, {E3008803, E3008804}, E3008601);
}

/// Changed circumstances (lines 137 to 139) should have a reason (lines 141, 142).
Wahrheit R_zaro_t93_2021::regel_USt_30931(const Zeile& z)
{
    return angegebenOhne(z, GeaenderteVerhaeltnisse, GruendeDerAenderung);
}

/// A reason (lines 141, 142) should say whose circumstances have changed (lines 137 to 139).
Wahrheit R_zaro_t93_2021::regel_USt_30932(const Zeile& z)
{
    return angegebenOhne(z, GruendeDerAenderung, GeaenderteVerhaeltnisse);
}

/// Under standard taxation, a change of use (line 142) should name its kind (lines 143 to 145).
Wahrheit R_zaro_t93_2021::regel_USt_30933(const Zeile& z)
{
    return und3(istKeinKleinunternehmer(z), angegebenOhne(z, E3007901, ArtenDerNutzungsaenderung));
}

/// Under standard taxation, a kind of change of use (lines 143 to 145) should have the mark in line 142.
Wahrheit R_zaro_t93_2021::regel_USt_30934(const Zeile& z)
{
    return und3(istKeinKleinunternehmer(z), angegebenOhne(z, ArtenDerNutzungsaenderung, E3007901));
}

/// Under standard taxation, the mark for other reasons (line 145) should have their text.
Wahrheit R_zaro_t93_2021::regel_USt_30935(const Zeile& z)
{
    return und3(istKeinKleinunternehmer(z), angegebenOhne(z, E3008401, E3008402));
}

/// Under standard taxation, the text of other reasons (line 145) should have its mark.
Wahrheit R_zaro_t93_2021::regel_USt_30936(const Zeile& z)
{
    return und3(istKeinKleinunternehmer(z), angegebenOhne(z, E3008402, E3008401));
}

} // namespace zaro_t93_2021
