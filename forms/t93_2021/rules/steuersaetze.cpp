#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {
namespace {

constexpr Zahl Allgemein("0.19");
constexpr Zahl Ermaessigt("0.07");
constexpr Zahl GetraenkeDerLandwirte("0.083");

/// Base and tax are both given, and the tax is more than one euro off the rate's share of the base.
Wahrheit steuerWeichtAb(const Zeile& z, Feld bemessungsgrundlage, Feld steuer, const Zahl& satz)
{
    return und3(z.sindAlleGesetzt({bemessungsgrundlage, steuer}),
                z.zahl(steuer).weichtAb(satz * z.zahl(bemessungsgrundlage), Toleranz::EinEuro));
}

} // namespace

/// Line 38, supplies and services at 19 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30649(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3003303, E3003304});
}

/// Line 38: the tax is 19 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30639(const Zeile& z)
{
    return steuerWeichtAb(z, E3003303, E3003304, Allgemein);
}

/// Line 39, free supplies at 19 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30650(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3003405, E3003406});
}

/// Line 39: the tax is 19 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30640(const Zeile& z)
{
    return steuerWeichtAb(z, E3003405, E3003406, Allgemein);
}

/// Line 40, free services at 19 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30651(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3003505, E3003506});
}

/// Line 40: the tax is 19 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30641(const Zeile& z)
{
    return steuerWeichtAb(z, E3003505, E3003506, Allgemein);
}

/// Line 41, supplies and services at 7 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30652(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3004401, E3004402});
}

/// Line 41: the tax is 7 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30642(const Zeile& z)
{
    return steuerWeichtAb(z, E3004401, E3004402, Ermaessigt);
}

/// Line 42, free supplies at 7 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30653(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3003703, E3003704});
}

/// Line 42: the tax is 7 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30643(const Zeile& z)
{
    return steuerWeichtAb(z, E3003703, E3003704, Ermaessigt);
}

/// Line 43, free services at 7 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30654(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3003803, E3003804});
}

/// Line 43: the tax is 7 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30644(const Zeile& z)
{
    return steuerWeichtAb(z, E3003803, E3003804, Ermaessigt);
}

/// Line 45, turnover at other rates: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30091(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3005001, E3005002});
}

/// Line 45: a base with a tax of zero is probably tax-exempt turnover and belongs elsewhere.
Wahrheit R_zaro_t93_2021::regel_USt_30916(const Zeile& z)
{
    return und3(z.sindAlleGesetzt({E3005001, E3005002}), z.zahl(E3005001) != 0, z.zahl(E3005002) == 0);
}

/// Line 49, farmers' sawmill products: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30101(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3005301, E3005302});
}

/// Line 51, farmers' beverages at 8.3 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30655(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3005003, E3005004});
}

/// Line 51: the tax is 8.3 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30646(const Zeile& z)
{
    return steuerWeichtAb(z, E3005003, E3005004, GetraenkeDerLandwirte);
}

/// Line 52, farmers' beverages at other rates: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30113(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3005701, E3005702});
}

/// Points out that a farmer with no more than 4,000 euros in lines 51 to 53 may put them all in line 53.
Wahrheit R_zaro_t93_2021::regel_USt_2019_30946(const Zeile& z)
{
    constexpr int Freigrenze = 4'000;
    return und3(z.istEinesGesetzt(UmsaetzeDerLandwirte), z.summe(UmsaetzeDerLandwirte) <= Freigrenze);
}

/// Line 82, intra-Community acquisitions at 19 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30669(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3100902, E3100903});
}

/// Line 82: the tax is 19 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30656(const Zeile& z)
{
    return steuerWeichtAb(z, E3100902, E3100903, Allgemein);
}

/// Line 83, intra-Community acquisitions at 7 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30670(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3101301, E3101302});
}

/// Line 83: the tax is 7 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30658(const Zeile& z)
{
    return steuerWeichtAb(z, E3101301, E3101302, Ermaessigt);
}

/// Line 84, intra-Community acquisitions at other rates: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30115(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3101303, E3101304});
}

/// Line 85, intra-Community acquisitions of new vehicles: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30120(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3101401, E3101402});
}

/// Line 89, supplies before removal from a tax warehouse: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30131(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3102804, E3102805});
}

/// Line 94, triangular transactions at 19 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30671(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3101701, E3101702});
}

/// Line 94: the tax is 19 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30660(const Zeile& z)
{
    return steuerWeichtAb(z, E3101701, E3101702, Allgemein);
}

/// Line 95, triangular transactions at 7 %: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30672(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3102301, E3102302});
}

/// Line 95: the tax is 7 % of the base.
Wahrheit R_zaro_t93_2021::regel_USt_30661(const Zeile& z)
{
    return steuerWeichtAb(z, E3102301, E3102302, Ermaessigt);
}

/// Line 96, triangular transactions at other rates: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30125(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3102303, E3102304});
}

/// Line 99, reverse charge for services from another member state: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30137(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3102205, E3102206});
}

/// Line 100, reverse charge for real estate: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30139(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3102307, E3102308});
}

/// Line 101, reverse charge for other services: base and tax go together.
Wahrheit R_zaro_t93_2021::regel_USt_30147(const Zeile& z)
{
    return z.sindTeilweiseGesetzt({E3102503, E3102504});
}

} // namespace zaro_t93_2021
