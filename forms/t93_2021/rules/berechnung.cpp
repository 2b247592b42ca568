#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

/// A declaration needs some figure from which tax is computed, unless lines 167 and 169 both state zero.
Wahrheit R_zaro_t93_2021::regel_USt_30449(const Zeile& z)
{
    const Wahrheit keineNullmeldung =
        oder3(istUngleichNull(z, E3011101), istUngleichNull(z, E3011401), z.istEinesLeer({E3011101, E3011401}));
    return und3(keineNullmeldung, angegebenOhne(z, AllgemeineAngabenUndErgebnis, Besteuerungsgrundlagen));
}

/// An amount in lines 152 to 156 needs the subtotal (line 157).
Wahrheit R_zaro_t93_2021::regel_USt_30912(const Zeile& z)
{
    return angegebenOhne(z, PostenDerZwischensumme, E3009801);
}

/// The subtotal (line 157) needs an amount in lines 152 to 156.
Wahrheit R_zaro_t93_2021::regel_USt_30905(const Zeile& z)
{
    return angegebenOhne(z, E3009801, PostenDerZwischensumme);
}

/// Line 157 is the sum of lines 152 to 156.
Wahrheit R_zaro_t93_2021::regel_USt_30630(const Zeile& z)
{
    return summeWeichtAb(z, E3009801, PostenDerZwischensumme);
}

/// An amount in lines 157 to 159 needs the remaining amount (line 160).
Wahrheit R_zaro_t93_2021::regel_USt_30913(const Zeile& z)
{
    return angegebenOhne(z, PostenDesVerbleibendenBetrags, E3010201);
}

/// The remaining amount (line 160) needs an amount in lines 157 to 159.
Wahrheit R_zaro_t93_2021::regel_USt_30907(const Zeile& z)
{
    return angegebenOhne(z, E3010201, PostenDesVerbleibendenBetrags);
}

/// Line 160 is line 157 less the input tax of lines 158 and 159.
Wahrheit R_zaro_t93_2021::regel_USt_30632(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3010201), z.istEinesGesetzt(PostenDesVerbleibendenBetrags),
                z.zahl(E3010201) != z.zahl(E3009801) - z.zahl(E3009901) - z.zahl(E3010001));
}

/// An amount in lines 160 to 164 needs the tax or surplus (line 165).
Wahrheit R_zaro_t93_2021::regel_USt_30914(const Zeile& z)
{
    return angegebenOhne(z, PostenDerUmsatzsteuer, E3010601);
}

/// The tax or surplus (line 165) needs an amount in lines 160 to 164.
Wahrheit R_zaro_t93_2021::regel_USt_30909(const Zeile& z)
{
    return angegebenOhne(z, E3010601, PostenDerUmsatzsteuer);
}

/// Line 165 is the sum of lines 160 to 164.
Wahrheit R_zaro_t93_2021::regel_USt_30634(const Zeile& z)
{
    return summeWeichtAb(z, E3010601, PostenDerUmsatzsteuer);
}

/// The remaining tax or surplus (line 167) is mandatory.
Wahrheit R_zaro_t93_2021::regel_USt_30070(const Zeile& z)
{
    return z.sindAlleLeer(E3011101);
}

/// Unless it is zero, line 167 needs an amount in line 165 or 166.
Wahrheit R_zaro_t93_2021::regel_USt_30910(const Zeile& z)
{
    return und3(istUngleichNull(z, E3011101), z.sindAlleLeer({E3010601, E3010602}));
}

/// Line 167 is line 165 less the creditable amounts (line 166), give or take ten euros.
Wahrheit R_zaro_t93_2021::regel_USt_30636(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3011101), z.istEinesGesetzt({E3010601, E3010602}),
                z.zahl(E3011101).weichtAb(z.zahl(E3010601) - z.zahl(E3010602), Toleranz::ZehnEuro));
}

/// The advance payments due (line 168) are mandatory.
Wahrheit R_zaro_t93_2021::regel_USt_30915(const Zeile& z)
{
    return z.sindAlleLeer(E3011301);
}

/// The final payment or refund (line 169) is mandatory.
Wahrheit R_zaro_t93_2021::regel_USt_30620(const Zeile& z)
{
    return z.sindAlleLeer(E3011401);
}

/// Line 169 needs an amount in line 167 or 168.
Wahrheit R_zaro_t93_2021::regel_USt_30911(const Zeile& z)
{
    return angegebenOhne(z, E3011401, {E3011101, E3011301});
}

/// Line 169 is line 167 less the advance payments (line 168).
Wahrheit R_zaro_t93_2021::regel_USt_30638(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3011401), z.istEinesGesetzt({E3011101, E3011301}),
                z.zahl(E3011401) != z.zahl(E3011101) - z.zahl(E3011301));
}

} // namespace zaro_t93_2021
