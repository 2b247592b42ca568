#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

/// The entrepreneur's name (line 8) is mandatory.
Wahrheit R_zaro_t93_2021::regel_USt_30096(const Zeile& z)
{
    return und3(z.existiertContainer(USt2A), z.sindAlleLeer(E3000901));
}

/// Some address is mandatory: a street address (lines 11, 13) or a post-office box (line 14).
Wahrheit R_zaro_t93_2021::regel_USt_30094(const Zeile& z)
{
    return z.sindAlleLeer({E3001101, E3001201, E3001403, E3001404});
}

/// A street address needs both the street (line 11) and the postcode and town (line 13).
Wahrheit R_zaro_t93_2021::regel_USt_30675(const Zeile& z)
{
    return und3(z.istEinesGesetzt(Strassenadresse), z.sindTeilweiseGesetzt({E3001101, E3001201}));
}

/// A street (line 11) should have a house number (line 12).
Wahrheit R_zaro_t93_2021::regel_USt_30097(const Zeile& z)
{
    return angegebenOhne(z, E3001101, E3001203);
}

/// A house-number suffix needs a house number (line 12).
Wahrheit R_zaro_t93_2021::regel_USt_30092(const Zeile& z)
{
    return angegebenOhne(z, E3001204, E3001203);
}

/// A post-office box and its postcode (line 14) go together.
Wahrheit R_zaro_t93_2021::regel_USt_30095(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3001403, E3001404});
}

/// An entrepreneur resident abroad (line 17) must file annex UN.
Wahrheit R_zaro_t93_2021::regel_USt_30087(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3001402), z.existiertContainerNicht(UN));
}

/// Only an entrepreneur resident abroad (line 17) files annex UN.
Wahrheit R_zaro_t93_2021::regel_USt_30088(const Zeile& z)
{
    return und3(z.sindAlleLeer(E3001402), z.existiertContainer(UN));
}

/// A fiscal representative (line 18) must file annex FV.
Wahrheit R_zaro_t93_2021::regel_USt_2020_30938(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3001801), z.existiertContainerNicht(FV));
}

/// Only a fiscal representative (line 18) files annex FV.
Wahrheit R_zaro_t93_2021::regel_USt_2020_30939(const Zeile& z)
{
    return und3(z.sindAlleLeer(E3001801), z.existiertContainer(FV));
}

/// A second period of business (line 21) needs a first (line 20).
Wahrheit R_zaro_t93_2021::regel_USt_30086(const Zeile& z)
{
    return angegebenOhne(z, E3001501, E3001401);
}

/// The second period of business (line 21) must not begin before the first (line 20) ends.
Wahrheit R_zaro_t93_2021::regel_USt_30081(const Zeile& z)
{
    return und3(z.sindAlleGesetzt({E3001401, E3001501}), z.beginn(E3001501) < z.ende(E3001401));
}

/// Whoever files before the tax year is over should state the period of business (lines 20, 21).
Wahrheit R_zaro_t93_2021::regel_USt_30089(const Zeile& z)
{
    return und3(z.existiertContainer(USt2A), z.aktuellesJahr() <= Steuerjahr, z.sindAlleLeer({E3001401, E3001501}));
}

/// The period of business (line 20) should be stated only if it is not the whole year.
Wahrheit R_zaro_t93_2021::regel_USt_30676(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3001401), z.beginn(E3001401) == z.tagImSteuerjahr("01.01."),
                z.ende(E3001401) == z.tagImSteuerjahr("31.12."));
}

/// All but small businesses must say whether they tax agreed or received consideration (line 22).
Wahrheit R_zaro_t93_2021::regel_USt_30093(const Zeile& z)
{
    return z.sindAlleLeer({E3002203, Kleinunternehmerumsaetze});
}

/// A small business should leave line 22, agreed or received consideration, empty.
Wahrheit R_zaro_t93_2021::regel_USt_2019_30098(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(E3002203), istKleinunternehmer(z));
}

/// The mark for further statements (line 27) and their text (line 28) go together.
Wahrheit R_zaro_t93_2021::regel_USt_30917(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3002201, E3002202});
}

/// Points out that further statements (lines 27, 28) will be examined by the tax office.
Wahrheit R_zaro_t93_2021::regel_USt_2020_30937(const Zeile& z)
{
    return z.sindAlleGesetzt({E3002201, E3002202});
}

/// A client number needs the adviser's name, street and town.
Wahrheit R_zaro_t93_2021::regel_USt_2021_30944_zaro(const Zeile& z)
{
    return und3(z.istEinesGesetzt(Mandantennummern), z.istEinesLeer(AnschriftMitwirkender));
}

/// A client number suggests that a tax adviser took part, which line 173 should say.
Wahrheit R_zaro_t93_2021::regel_USt_2021_30945_zaro(const Zeile& z)
{
    return angegebenOhne(z, Mandantennummern, E3002602);
}

} // namespace zaro_t93_2021
