#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

/// The kind of case is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_Unterfallart_Pflichtfeld(const Zeile& z)
{
    return z.sindAlleLeer(Unterfallart);
}

/// The procedure is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_Vorgang_Pflichtfeld(const Zeile& z)
{
    return z.sindAlleLeer(Vorgang);
}

/// The kind of reference number is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_OrdNrArt_Pflichtfeld(const Zeile& z)
{
    return z.sindAlleLeer(OrdNrArt);
}

/// Whoever files under a tax number ("S") must give it.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_OrdNrArt_Steuernummer(const Zeile& z)
{
    return und3(z.text(OrdNrArt) == "S", z.sindAlleLeer(StNr));
}

/// Whoever applies for a tax number ("O") must not give one.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_OrdNrArt_NeuaufnahmeStNr(const Zeile& z)
{
    return und3(z.text(OrdNrArt) == "O", z.sindAlleGesetzt(StNr));
}

/// A VAT declaration carries no personal identification number.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_ID_nicht_erlaubt(const Zeile& z)
{
    return z.sindAlleGesetzt(ID);
}

/// A VAT declaration carries no identification number of a spouse.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_IDEhefrau_nicht_erlaubt(const Zeile& z)
{
    return z.sindAlleGesetzt(IDEhefrau);
}

/// The year of the declaration is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_Zeitraum_Pflichtfeld(const Zeile& z)
{
    return z.sindAlleLeer(Zeitraum);
}

/// The year of the declaration is the tax year of this form.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_Zeitraum_VZ(const Zeile& z)
{
    return und3(z.sindAlleGesetzt(Zeitraum), z.anfangsziffern(Zeitraum, 4) != Steuerjahr);
}

/// The sender's name is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_AbsName_Pflichtfeld_zaro(const Zeile& z)
{
    return z.sindAlleLeer(AbsName);
}

/// The sender's street is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_AbsStr_Pflichtfeld_zaro(const Zeile& z)
{
    return z.sindAlleLeer(AbsStr);
}

/// The sender's town is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_AbsOrt_Pflichtfeld_zaro(const Zeile& z)
{
    return z.sindAlleLeer(AbsOrt);
}

/// The copyright notice of the software's maker is mandatory.
Wahrheit R_zaro_t93_2021::regel_Vorsatzdaten_Copyright_Pflichtfeld(const Zeile& z)
{
    return z.sindAlleLeer(Copyright);
}

/// The number of the tax office is mandatory.
Wahrheit R_zaro_t93_2021::regel_Bundesfinanzamtsnummer_Pflicht(const Zeile& z)
{
    return z.sindAlleLeer(Bundesfinanzamtsnummer);
}

/// The declaration must say whether the notice is to be collected electronically.
Wahrheit R_zaro_t93_2021::regel_Rueckuebermittlung_Bescheid_Pflichtfeld(const Zeile& z)
{
    return z.sindAlleLeer(Bescheid);
}

/// No key or address for a notice that nobody wants to collect ("2").
Wahrheit R_zaro_t93_2021::regel_Rueckuebermittlung_Bescheid_nicht_gewuenscht(const Zeile& z)
{
    return und3(z.text(Bescheid) == "2", z.istEinesGesetzt({SchluesselRueckuebermittlung, AdresseRueckuebermittlung}));
}

} // namespace zaro_t93_2021
