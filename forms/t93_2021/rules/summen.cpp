#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

/// The tax on turnover (lines 38 to 58) needs its total in line 60.
Wahrheit R_zaro_t93_2021::regel_USt_30364(const Zeile& z)
{
    return angegebenOhne(z, SteuerAufUmsaetze, E3006001);
}

/// The total in line 60 needs an amount in lines 38 to 58.
Wahrheit R_zaro_t93_2021::regel_USt_30900(const Zeile& z)
{
    return angegebenOhne(z, E3006001, SteuerAufUmsaetze);
}

/// Line 60 is the sum of the tax in lines 38 to 58.
Wahrheit R_zaro_t93_2021::regel_USt_30314(const Zeile& z)
{
    return summeWeichtAb(z, E3006001, SteuerAufUmsaetze);
}

/// The further tax-exempt turnover (lines 67 to 70) needs its total in line 71.
Wahrheit R_zaro_t93_2021::regel_USt_30415(const Zeile& z)
{
    return angegebenOhne(z, WeitereSteuerfreieUmsaetze, E3104201);
}

/// The total in line 71 needs an amount in lines 67 to 70.
Wahrheit R_zaro_t93_2021::regel_USt_30804(const Zeile& z)
{
    return angegebenOhne(z, E3104201, WeitereSteuerfreieUmsaetze);
}

/// Line 71 is the sum of lines 67 to 70.
Wahrheit R_zaro_t93_2021::regel_USt_30345(const Zeile& z)
{
    return summeWeichtAb(z, E3104201, WeitereSteuerfreieUmsaetze);
}

/// The tax-exempt turnover without input tax (lines 73 and 74) needs its total in line 75.
Wahrheit R_zaro_t93_2021::regel_USt_30416(const Zeile& z)
{
    return angegebenOhne(z, SteuerfreiAusserhalbGesamtumsatz, E3104601);
}

/// The total in line 75 needs an amount in line 73 or 74.
Wahrheit R_zaro_t93_2021::regel_USt_30805(const Zeile& z)
{
    return angegebenOhne(z, E3104601, SteuerfreiAusserhalbGesamtumsatz);
}

/// Line 75 is the sum of lines 73 and 74.
Wahrheit R_zaro_t93_2021::regel_USt_30346(const Zeile& z)
{
    return summeWeichtAb(z, E3104601, SteuerfreiAusserhalbGesamtumsatz);
}

/// The tax on intra-Community acquisitions (lines 82 to 85) needs its total in line 86.
Wahrheit R_zaro_t93_2021::regel_USt_30392(const Zeile& z)
{
    return angegebenOhne(z, SteuerAufErwerbe, E3101501);
}

/// The total in line 86 needs an amount in lines 82 to 85.
Wahrheit R_zaro_t93_2021::regel_USt_30800(const Zeile& z)
{
    return angegebenOhne(z, E3101501, SteuerAufErwerbe);
}

/// Line 86 is the sum of the tax in lines 82 to 85.
Wahrheit R_zaro_t93_2021::regel_USt_30342(const Zeile& z)
{
    return summeWeichtAb(z, E3101501, SteuerAufErwerbe);
}

/// The tax on removal from a tax warehouse (line 89) needs its total in line 90.
Wahrheit R_zaro_t93_2021::regel_USt_30404(const Zeile& z)
{
    return angegebenOhne(z, E3102805, E3102904);
}

/// The total in line 90 needs an amount in line 89.
Wahrheit R_zaro_t93_2021::regel_USt_30801(const Zeile& z)
{
    return angegebenOhne(z, E3102904, E3102805);
}

/// Line 90 equals line 89.
Wahrheit R_zaro_t93_2021::regel_USt_30354(const Zeile& z)
{
    return summeWeichtAb(z, E3102904, E3102805);
}

/// The tax on triangular transactions (lines 94 to 96) needs its total in line 97.
Wahrheit R_zaro_t93_2021::regel_USt_30406(const Zeile& z)
{
    return angegebenOhne(z, SteuerAufDreiecksgeschaefte, E3102401);
}

/// The total in line 97 needs an amount in lines 94 to 96.
Wahrheit R_zaro_t93_2021::regel_USt_30802(const Zeile& z)
{
    return angegebenOhne(z, E3102401, SteuerAufDreiecksgeschaefte);
}

/// Line 97 is the sum of the tax in lines 94 to 96.
Wahrheit R_zaro_t93_2021::regel_USt_30356(const Zeile& z)
{
    return summeWeichtAb(z, E3102401, SteuerAufDreiecksgeschaefte);
}

/// The tax owed as recipient (lines 99 to 101) needs its total in line 102.
Wahrheit R_zaro_t93_2021::regel_USt_30408(const Zeile& z)
{
    return angegebenOhne(z, SteuerAlsLeistungsempfaenger, E3102601);
}

/// The total in line 102 needs an amount in lines 99 to 101.
Wahrheit R_zaro_t93_2021::regel_USt_30803(const Zeile& z)
{
    return angegebenOhne(z, E3102601, SteuerAlsLeistungsempfaenger);
}

/// Line 102 is the sum of the tax in lines 99 to 101.
Wahrheit R_zaro_t93_2021::regel_USt_30358(const Zeile& z)
{
    return summeWeichtAb(z, E3102601, SteuerAlsLeistungsempfaenger);
}

/// The deductible input tax (lines 122 to 130) needs its total in line 131.
Wahrheit R_zaro_t93_2021::regel_USt_30367(const Zeile& z)
{
    return angegebenOhne(z, Vorsteuern, E3006901);
}

/// The total in line 131 needs an amount in lines 122 to 130.
Wahrheit R_zaro_t93_2021::regel_USt_30901(const Zeile& z)
{
    return angegebenOhne(z, E3006901, Vorsteuern);
}

/// Line 131 is the sum of lines 122 to 130.
Wahrheit R_zaro_t93_2021::regel_USt_30317(const Zeile& z)
{
    return summeWeichtAb(z, E3006901, Vorsteuern);
}

/// Input tax that becomes deductible later (lines 147 to 149) needs its total in line 150.
Wahrheit R_zaro_t93_2021::regel_USt_30371(const Zeile& z)
{
    return angegebenOhne(z, NachtraeglichAbziehbar, E3008901);
}

/// The deductible total in line 150 needs a deductible amount in lines 147 to 149.
Wahrheit R_zaro_t93_2021::regel_USt_30902(const Zeile& z)
{
    return angegebenOhne(z, E3008901, NachtraeglichAbziehbar);
}

/// The deductible total in line 150 is the sum of that column in lines 147 to 149.
Wahrheit R_zaro_t93_2021::regel_USt_30321(const Zeile& z)
{
    return summeWeichtAb(z, E3008901, NachtraeglichAbziehbar);
}

/// Input tax to be repaid (lines 147 to 149) needs its total in line 150.
Wahrheit R_zaro_t93_2021::regel_USt_30381(const Zeile& z)
{
    return angegebenOhne(z, Zurueckzuzahlen, E3008902);
}

/// The total to be repaid in line 150 needs an amount to be repaid in lines 147 to 149.
Wahrheit R_zaro_t93_2021::regel_USt_30903(const Zeile& z)
{
    return angegebenOhne(z, E3008902, Zurueckzuzahlen);
}

/// The total to be repaid in line 150 is the sum of that column in lines 147 to 149.
Wahrheit R_zaro_t93_2021::regel_USt_30331(const Zeile& z)
{
    return summeWeichtAb(z, E3008902, Zurueckzuzahlen);
}

} // namespace zaro_t93_2021
