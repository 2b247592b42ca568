#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {
namespace {

/// Up to this many euros, electronic services and distance sales may be taxed where the seller is established.
constexpr int Umsatzschwelle = 10'000;

Wahrheit istUeberUmsatzschwelle(const Zeile& z, Feld feld)
{
    return und3(z.sindAlleGesetzt(feld), z.zahl(feld) > Umsatzschwelle);
}

/// Under standard taxation: an amount that must be contained in some turnover is larger than that turnover.
Wahrheit uebersteigtUmsaetze(const Zeile& z, Feld betrag, const Felder& umsaetze)
{
    return und3(istUngleichNull(z, betrag), istKeinKleinunternehmer(z), z.summe(umsaetze) < z.zahl(betrag));
}

/// For a small business: the amount is larger than the year's turnover (line 34).
Wahrheit uebersteigtKleinunternehmerumsatz(const Zeile& z, Feld betrag)
{
    return und3(istUngleichNull(z, betrag), istKleinunternehmer(z), z.zahl(E3002401) < z.zahl(betrag));
}

Wahrheit istEinesNegativ(const Zeile& z, const Felder& felder)
{
    Wahrheit negativ = Wahrheit::Falsch;
    for (const Feld feld : felder) {
        negativ = oder3(negativ, und3(z.sindAlleGesetzt(feld), z.zahl(feld) < 0));
    }
    return negativ;
}

} // namespace

/// Supplies shipped to other member states (line 107) should be contained in lines 38 and 41.
Wahrheit R_zaro_t93_2021::regel_USt_30808(const Zeile& z)
{
    return uebersteigtUmsaetze(z, E3105501, {E3003303, E3004401});
}

/// For a small business, line 107 should be contained in line 34.
Wahrheit R_zaro_t93_2021::regel_USt_30814(const Zeile& z)
{
    return uebersteigtKleinunternehmerumsatz(z, E3105501);
}

/// Electronic services and distance sales taxed at home (line 111) must stay within the threshold.
Wahrheit R_zaro_t93_2021::regel_USt_30809(const Zeile& z)
{
    return istUeberUmsatzschwelle(z, E3105101);
}

/// Within the threshold, line 111 should be contained in lines 38 and 40.
Wahrheit R_zaro_t93_2021::regel_USt_30810(const Zeile& z)
{
    return und3(z.zahl(E3105101) <= Umsatzschwelle, uebersteigtUmsaetze(z, E3105101, {E3003303, E3003505}));
}

/// Within the threshold, line 111 of a small business should be contained in line 34.
Wahrheit R_zaro_t93_2021::regel_USt_30811(const Zeile& z)
{
    return und3(z.zahl(E3105101) <= Umsatzschwelle, uebersteigtKleinunternehmerumsatz(z, E3105101));
}

/// Electronic services and distance sales taxed in other member states (line 112) must stay within the threshold.
Wahrheit R_zaro_t93_2021::regel_USt_30812(const Zeile& z)
{
    return istUeberUmsatzschwelle(z, E3105102);
}

/// They are taxed either at home (line 111) or in other member states (line 112), not both.
Wahrheit R_zaro_t93_2021::regel_USt_30813(const Zeile& z)
{
    return und3(istUngleichNull(z, E3105101), istUngleichNull(z, E3105102));
}

/// Asks for the contract when a whole business was transferred (line 113).
Wahrheit R_zaro_t93_2021::regel_USt_30807(const Zeile& z)
{
    return z.sindAlleGesetzt(E3105602);
}

/// A reduction of the base under § 17 UStG (line 118) needs turnover in section B or C that contains it.
Wahrheit R_zaro_t93_2021::regel_USt_2021_30940(const Zeile& z)
{
    return und3(istUngleichNull(z, E3106101), z.sindAlleLeer(MinderbareUmsaetze));
}

/// Negative turnover in section B or C suggests a reduction, which line 118 should state.
Wahrheit R_zaro_t93_2021::regel_USt_2021_30941(const Zeile& z)
{
    return und3(z.sindAlleLeer(E3106101), istEinesNegativ(z, MinderbareUmsaetze));
}

/// A reduction of input tax under § 17 UStG (line 132) needs input tax in line 122 or 127 to 129 that contains it.
Wahrheit R_zaro_t93_2021::regel_USt_2021_30942(const Zeile& z)
{
    return und3(istUngleichNull(z, E3007001), z.sindAlleLeer(MinderbareVorsteuern));
}

/// Negative input tax in line 122 or 127 to 129 suggests a reduction, which line 132 should state.
Wahrheit R_zaro_t93_2021::regel_USt_2021_30943(const Zeile& z)
{
    return und3(z.sindAlleLeer(E3007001), istEinesNegativ(z, MinderbareVorsteuern));
}

} // namespace zaro_t93_2021
