#pragma once

#include "forms/t93_2021/tables/feld.h"

// Fields that belong together. The rule table, the conditions and the mandatory-field groups all name them from here.
namespace zaro_t93_2021 {

/// Lines 11 to 13.
inline constexpr Felder Strassenadresse{E3001101, E3001203, E3001204, E3001205, E3001201};

/// The adviser's numbers for this client.
inline constexpr Felder Mandantennummern{E3002506, E3002507};

/// The adviser's name, street and town.
inline constexpr Felder AnschriftMitwirkender{E3002501, E3002503, E3002504};

/// Lines 33 and 34. A value in either claims the taxation of small businesses.
inline constexpr Felder Kleinunternehmerumsaetze{E3002301, E3002401};

/// The tax in lines 38 to 58.
inline constexpr Felder SteuerAufUmsaetze{E3003304, E3003406, E3003506, E3004402, E3003704, E3003804,
                                          E3005002, E3005302, E3005004, E3005702, E3102901, E3005901};

/// Base and tax in lines 38 to 45, and line 56.
inline constexpr Felder UmsaetzeDerRegelbesteuerung{E3003303, E3003304, E3003405, E3003406, E3003505,
                                                    E3003506, E3004401, E3004402, E3003703, E3003704,
                                                    E3003803, E3003804, E3005001, E3005002, E3102901};

/// The bases in lines 51 to 53.
inline constexpr Felder UmsaetzeDerLandwirte{E3005003, E3005701, E3005801};

/// The turnover in which a reduction under § 17 UStG can be contained: lines 34, 38, 41, 45 and 49 to 53.
inline constexpr Felder MinderbareUmsaetze{E3002401, E3003303, E3003304, E3004401, E3004402, E3005001, E3005002,
                                           E3005301, E3005302, E3005003, E3005004, E3005701, E3005702, E3005801};

/// The bases in lines 67 to 70.
inline constexpr Felder WeitereSteuerfreieUmsaetze{E3103801, E3103902, E3104001, E3104101};

/// The bases in lines 73 and 74.
inline constexpr Felder SteuerfreiAusserhalbGesamtumsatz{E3104401, E3104502};

/// All of lines 67 to 71 and 77.
inline constexpr Felder SteuerfreieUmsaetzeDerRegelbesteuerung{WeitereSteuerfreieUmsaetze, E3103901, E3104201, E3104901,
                                                               E3104902};

/// The tax in lines 82 to 85.
inline constexpr Felder SteuerAufErwerbe{E3100903, E3101302, E3101304, E3101402};

/// The tax in lines 94 to 96.
inline constexpr Felder SteuerAufDreiecksgeschaefte{E3101702, E3102302, E3102304};

/// The tax in lines 99 to 101.
inline constexpr Felder SteuerAlsLeistungsempfaenger{E3102206, E3102308, E3102504};

/// Lines 122 to 128 and 130.
inline constexpr Felder VorsteuernDerRegelbesteuerung{E3006201, E3006301, E3006401, E3006503,
                                                      E3006502, E3006501, E3006601, E3006801};

/// Lines 122 to 130.
inline constexpr Felder Vorsteuern{VorsteuernDerRegelbesteuerung, E3006701};

/// Lines 122 and 127 to 129.
inline constexpr Felder MinderbareVorsteuern{E3006201, E3006501, E3006601, E3006701};

/// Lines 137 to 139.
inline constexpr Felder GeaenderteVerhaeltnisse{E3007601, E3008501, E3008601};

/// Lines 141 and 142.
inline constexpr Felder GruendeDerAenderung{E3007801, E3007802, E3007803, E3007901};

/// The marks in lines 143 to 145.
inline constexpr Felder ArtenDerNutzungsaenderung{E3008001, E3008202, E3008401};

/// The first column of lines 147 to 149.
inline constexpr Felder NachtraeglichAbziehbar{E3008701, E3008801, E3008803};

/// The second column of lines 147 to 149.
inline constexpr Felder Zurueckzuzahlen{E3008702, E3008802, E3008804};

/// Lines 152 to 156.
inline constexpr Felder PostenDerZwischensumme{E3009201, E3009401, E3009602, E3009501, E3009502};

/// Lines 157 to 159.
inline constexpr Felder PostenDesVerbleibendenBetrags{E3009801, E3009901, E3010001};

/// Lines 160 to 164.
inline constexpr Felder PostenDerUmsatzsteuer{E3010201, E3009701, E3010301, E3010401, E3010501};

/// Lines 6, 17 to 27, 167 and 169, which yield no tax by themselves.
inline constexpr Felder AllgemeineAngabenUndErgebnis{E3000601, E3001402, E3001801, E3001401, E3001501,
                                                     E3002203, E3001701, E3002201, E3011101, E3011401};

/// Every other field with a Kennzahl.
inline constexpr Felder Besteuerungsgrundlagen{
    E3002301, E3002401, E3003303, E3003405, E3003505, E3004401, E3003703, E3003803, E3005001, E3005002, E3005201,
    E3005301, E3005302, E3005003, E3005701, E3005702, E3005801, E3102901, E3005901, E3103301, E3103401, E3103501,
    E3104201, E3104401, E3104502, E3104902, E3100901, E3100902, E3101301, E3101303, E3101304, E3101401, E3101402,
    E3102804, E3102805, E3101801, E3101701, E3102301, E3102303, E3102304, E3102205, E3102206, E3102307, E3102308,
    E3102503, E3102504, E3105301, E3105501, E3105601, E3105101, E3105102, E3105602, E3105702, E3105801, E3105901,
    E3106001, E3106101, E3006201, E3006301, E3006401, E3006503, E3006502, E3006501, E3006601, E3006701, E3006801,
    E3007001, E3007301, E3007601, E3008501, E3008601, E3008901, E3008902, E3010301, E3010401, E3010501, E3201101,
    E3201902, E3202002, E3201901, E3202905};

/// Annex UN: IBAN, BIC and account number.
inline constexpr Felder Konto{E3201001, E3201002, E3200902};

/// Annex UN, line 9: the entrepreneur, or another name.
inline constexpr Felder Kontoinhaber{E3200904, E3200905};

/// Annex UN, line 10: to represent, or to receive documents.
inline constexpr Felder Vollmachten{E3201301, E3201401};

/// Annex UN: street, town, post-office box and its postcode.
inline constexpr Felder AnschriftBevollmaechtigter{E3201601, E3201402, E3201503, E3201504};

/// Annex UN, lines 12 to 14.
inline constexpr Felder StrassenadresseBevollmaechtigter{E3201601, E3201302, E3201303, E3201304, E3201402};

/// Annex UN, lines 21 and 22.
inline constexpr Felder AnrechenbareBetraege{E3201902, E3202002};

/// Annex FV: name, address and sum of the bases.
inline constexpr Felder VertretenerUnternehmer{E3300201, E3300202, E3300204};

} // namespace zaro_t93_2021
