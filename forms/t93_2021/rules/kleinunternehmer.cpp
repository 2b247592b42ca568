#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {
namespace {

/// A small business (§ 19 (1) UStG) has filled one of the fields, which are closed to it.
Wahrheit alsKleinunternehmerAngegeben(const Zeile& z, const Felder& felder)
{
    return und3(istKleinunternehmer(z), z.istEinesGesetzt(felder));
}

} // namespace

/// A small business has no turnover at a tax rate (lines 38 to 45) and no tax on advance payments (line 56).
Wahrheit R_zaro_t93_2021::regel_USt_30700(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, UmsaetzeDerRegelbesteuerung);
}

/// A small business states no tax-exempt turnover in lines 67 to 71 and 77.
Wahrheit R_zaro_t93_2021::regel_USt_30735(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, SteuerfreieUmsaetzeDerRegelbesteuerung);
}

/// A small business cannot waive an exemption (line 104).
Wahrheit R_zaro_t93_2021::regel_USt_30740(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, E3105201);
}

/// A small business has no turnover for which the recipient owes the tax (line 105).
Wahrheit R_zaro_t93_2021::regel_USt_30745(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, E3105301);
}

/// A small business states no cross-border air transport of passengers (line 117).
Wahrheit R_zaro_t93_2021::regel_USt_30755(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, E3106001);
}

/// A small business deducts no input tax (lines 122 to 130), except for new vehicles (line 129).
Wahrheit R_zaro_t93_2021::regel_USt_30705(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, VorsteuernDerRegelbesteuerung);
}

/// A small business adjusts no input tax for a sale or a free supply (line 141).
Wahrheit R_zaro_t93_2021::regel_USt_30710(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, {E3007801, E3007802});
}

/// A small business adjusts no input tax for a change of use (lines 142 to 145).
Wahrheit R_zaro_t93_2021::regel_USt_30720(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, {E3007901, ArtenDerNutzungsaenderung, E3008402});
}

/// A small business has no input tax that becomes deductible later (lines 147 to 150).
Wahrheit R_zaro_t93_2021::regel_USt_30725(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, {NachtraeglichAbziehbar, E3008901});
}

/// A small business subtracts neither such input tax (line 159) nor amounts from annex UN (line 166).
Wahrheit R_zaro_t93_2021::regel_USt_30730(const Zeile& z)
{
    return alsKleinunternehmerAngegeben(z, {E3010001, E3010602});
}

/// A small business files no annex UN.
Wahrheit R_zaro_t93_2021::regel_USt_30760(const Zeile& z)
{
    return und3(istKleinunternehmer(z), z.existiertContainer(UN));
}

} // namespace zaro_t93_2021
