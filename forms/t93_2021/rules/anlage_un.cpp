#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

// Line numbers are those of the annex.

/// An account has either an account number (line 8) or IBAN and BIC (lines 5, 6), not both.
Wahrheit R_zaro_t93_2021::regel_USt_30610_UN(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3200902), z.istEinesGesetzt({E3201001, E3201002}));
}

/// A BIC (line 6) needs an IBAN (line 5), and an IBAN of Switzerland, San Marino or Monaco needs a BIC.
Wahrheit R_zaro_t93_2021::regel_USt_30612_UN(const Zeile& z)
{
    const Text land = z.textanfang(E3201001, 2);
    const Wahrheit ausserhalbEWR = oder3(land == "CH", land == "SM", land == "MC");
    return oder3(angegebenOhne(z, E3201002, E3201001), und3(ausserhalbEWR, angegebenOhne(z, E3201001, E3201002)));
}

/// An account needs the name of the bank (line 7).
Wahrheit R_zaro_t93_2021::regel_USt_30613_UN(const Zeile& z)
{
    return angegebenOhne(z, Konto, E3200901);
}

/// Bank details need an account holder (line 9).
Wahrheit R_zaro_t93_2021::regel_USt_30614_UN(const Zeile& z)
{
    return angegebenOhne(z, {Konto, E3200901}, Kontoinhaber);
}

/// The account holder (line 9) is either the entrepreneur or a named person, not both.
Wahrheit R_zaro_t93_2021::regel_USt_30615_UN(const Zeile& z)
{
    return z.sindMehrereGesetzt(Kontoinhaber);
}

/// A power of attorney (line 10) needs the representative's name and address.
Wahrheit R_zaro_t93_2021::regel_USt_30674_UN(const Zeile& z)
{
    return angegebenOhne(z, Vollmachten, {E3201501, AnschriftBevollmaechtigter});
}

/// A representative's name or address needs the kind of power of attorney (line 10).
Wahrheit R_zaro_t93_2021::regel_USt_30680_UN(const Zeile& z)
{
    return angegebenOhne(z, {E3201501, AnschriftBevollmaechtigter}, Vollmachten);
}

/// The representative's name (line 11) needs an address.
Wahrheit R_zaro_t93_2021::regel_USt_30686_UN(const Zeile& z)
{
    return angegebenOhne(z, E3201501, AnschriftBevollmaechtigter);
}

/// A street address needs name, street, and postcode and town (lines 11, 12, 14).
Wahrheit R_zaro_t93_2021::regel_USt_30685_UN(const Zeile& z)
{
    return und3(z.istEinesGesetzt(StrassenadresseBevollmaechtigter),
                z.sindTeilweiseGesetzt({E3201501, E3201601, E3201402}));
}

/// A street (line 12) should have a house number (line 13).
Wahrheit R_zaro_t93_2021::regel_USt_30684_UN(const Zeile& z)
{
    return angegebenOhne(z, E3201601, E3201302);
}

/// A house-number suffix needs a house number (line 13).
Wahrheit R_zaro_t93_2021::regel_USt_30616_UN(const Zeile& z)
{
    return angegebenOhne(z, E3201303, E3201302);
}

/// A post-office address needs the name (line 11), the box and its postcode (line 15).
Wahrheit R_zaro_t93_2021::regel_USt_30617_UN(const Zeile& z)
{
    return und3(z.istEinesGesetzt({E3201503, E3201504}), z.sindTeilweiseGesetzt({E3201501, E3201503, E3201504}));
}

/// The annex must say whether a refund of input tax was applied for in the special procedure (line 19).
Wahrheit R_zaro_t93_2021::regel_USt_30673_UN(const Zeile& z)
{
    return und3(z.existiertContainer(UN), z.sindAlleLeer(E3201101));
}

/// Creditable amounts (lines 21, 22) need their total in line 23.
Wahrheit R_zaro_t93_2021::regel_USt_30418_UN(const Zeile& z)
{
    return angegebenOhne(z, AnrechenbareBetraege, E3202102);
}

/// The total in line 23 needs an amount in line 21 or 22.
Wahrheit R_zaro_t93_2021::regel_USt_30950_UN(const Zeile& z)
{
    return angegebenOhne(z, E3202102, AnrechenbareBetraege);
}

/// Line 23 is the sum of lines 21 and 22.
Wahrheit R_zaro_t93_2021::regel_USt_30348_UN(const Zeile& z)
{
    return summeWeichtAb(z, E3202102, AnrechenbareBetraege);
}

} // namespace zaro_t93_2021
