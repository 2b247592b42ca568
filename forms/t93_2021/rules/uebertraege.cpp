#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {
namespace {

/// A total and the line of the computation that takes it over are both given, and differ.
Wahrheit uebertragWeichtAb(const Zeile& z, Feld summe, Feld uebertrag)
{
    return und3(z.sindAlleGesetzt({summe, uebertrag}), z.zahl(uebertrag) != z.zahl(summe));
}

} // namespace

/// The tax on turnover (line 60) must be carried into line 152.
Wahrheit R_zaro_t93_2021::regel_USt_30142(const Zeile& z)
{
    return angegebenOhne(z, E3006001, E3009201);
}

/// Line 152 needs its total in line 60.
Wahrheit R_zaro_t93_2021::regel_USt_30452(const Zeile& z)
{
    return angegebenOhne(z, E3009201, E3006001);
}

/// Line 152 equals line 60.
Wahrheit R_zaro_t93_2021::regel_USt_30232(const Zeile& z)
{
    return uebertragWeichtAb(z, E3006001, E3009201);
}

/// The tax on intra-Community acquisitions (line 86) must be carried into line 153.
Wahrheit R_zaro_t93_2021::regel_USt_30180(const Zeile& z)
{
    return angegebenOhne(z, E3101501, E3009401);
}

/// Line 153 needs its total in line 86.
Wahrheit R_zaro_t93_2021::regel_USt_30490(const Zeile& z)
{
    return angegebenOhne(z, E3009401, E3101501);
}

/// Line 153 equals line 86.
Wahrheit R_zaro_t93_2021::regel_USt_30270(const Zeile& z)
{
    return uebertragWeichtAb(z, E3101501, E3009401);
}

/// The tax on removal from a tax warehouse (line 90) must be carried into line 154.
Wahrheit R_zaro_t93_2021::regel_USt_30193(const Zeile& z)
{
    return angegebenOhne(z, E3102904, E3009602);
}

/// Line 154 needs its total in line 90.
Wahrheit R_zaro_t93_2021::regel_USt_30540(const Zeile& z)
{
    return angegebenOhne(z, E3009602, E3102904);
}

/// Line 154 equals line 90.
Wahrheit R_zaro_t93_2021::regel_USt_30311(const Zeile& z)
{
    return uebertragWeichtAb(z, E3102904, E3009602);
}

/// The tax on triangular transactions (line 97) must be carried into line 155.
Wahrheit R_zaro_t93_2021::regel_USt_30190(const Zeile& z)
{
    return angegebenOhne(z, E3102401, E3009501);
}

/// Line 155 needs its total in line 97.
Wahrheit R_zaro_t93_2021::regel_USt_30500(const Zeile& z)
{
    return angegebenOhne(z, E3009501, E3102401);
}

/// Line 155 equals line 97.
Wahrheit R_zaro_t93_2021::regel_USt_30280(const Zeile& z)
{
    return uebertragWeichtAb(z, E3102401, E3009501);
}

/// The tax owed as recipient (line 102) must be carried into line 156.
Wahrheit R_zaro_t93_2021::regel_USt_30146(const Zeile& z)
{
    return angegebenOhne(z, E3102601, E3009502);
}

/// Line 156 needs its total in line 102.
Wahrheit R_zaro_t93_2021::regel_USt_30503(const Zeile& z)
{
    return angegebenOhne(z, E3009502, E3102601);
}

/// Line 156 equals line 102.
Wahrheit R_zaro_t93_2021::regel_USt_30283(const Zeile& z)
{
    return uebertragWeichtAb(z, E3102601, E3009502);
}

/// The deductible input tax (line 131) must be carried into line 158.
Wahrheit R_zaro_t93_2021::regel_USt_30150(const Zeile& z)
{
    return angegebenOhne(z, E3006901, E3009901);
}

/// Line 158 needs its total in line 131.
Wahrheit R_zaro_t93_2021::regel_USt_30460(const Zeile& z)
{
    return angegebenOhne(z, E3009901, E3006901);
}

/// Line 158 equals line 131.
Wahrheit R_zaro_t93_2021::regel_USt_30240(const Zeile& z)
{
    return uebertragWeichtAb(z, E3006901, E3009901);
}

/// The input tax that becomes deductible later (line 150, first column) must be carried into line 159.
Wahrheit R_zaro_t93_2021::regel_USt_30160(const Zeile& z)
{
    return angegebenOhne(z, E3008901, E3010001);
}

/// Line 159 needs its total in line 150, first column.
Wahrheit R_zaro_t93_2021::regel_USt_30470(const Zeile& z)
{
    return angegebenOhne(z, E3010001, E3008901);
}

/// Line 159 equals line 150, first column.
Wahrheit R_zaro_t93_2021::regel_USt_30250(const Zeile& z)
{
    return uebertragWeichtAb(z, E3008901, E3010001);
}

/// The input tax to be repaid (line 150, second column) must be carried into line 161.
Wahrheit R_zaro_t93_2021::regel_USt_30170(const Zeile& z)
{
    return angegebenOhne(z, E3008902, E3009701);
}

/// Line 161 needs its total in line 150, second column.
Wahrheit R_zaro_t93_2021::regel_USt_30480(const Zeile& z)
{
    return angegebenOhne(z, E3009701, E3008902);
}

/// Line 161 equals line 150, second column.
Wahrheit R_zaro_t93_2021::regel_USt_30260(const Zeile& z)
{
    return uebertragWeichtAb(z, E3008902, E3009701);
}

/// The creditable amounts (line 23 of annex UN) must be carried into line 166.
Wahrheit R_zaro_t93_2021::regel_USt_30225(const Zeile& z)
{
    return angegebenOhne(z, E3202102, E3010602);
}

/// Line 166 needs its total in line 23 of annex UN.
Wahrheit R_zaro_t93_2021::regel_USt_30545_UN(const Zeile& z)
{
    return angegebenOhne(z, E3010602, E3202102);
}

/// Line 166 equals line 23 of annex UN.
Wahrheit R_zaro_t93_2021::regel_USt_30313(const Zeile& z)
{
    return uebertragWeichtAb(z, E3202102, E3010602);
}

} // namespace zaro_t93_2021
