#include "forms/t93_2021/regelmenge.h"
#include "forms/t93_2021/rules/bedingungen.h"

namespace zaro_t93_2021 {

// A field of the repeated group stands for all its rows, except in 31000, which belongs to that group and is
// evaluated row by row.

/// The annex lists at least one represented entrepreneur.
Wahrheit R_zaro_t93_2021::regel_USt_2020_31001_FV(const Zeile& z)
{
    return und3(z.existiertContainer(FV), z.sindAlleLeer(VertretenerUnternehmer));
}

/// In each row, name, address and the sum of the bases go together.
Wahrheit R_zaro_t93_2021::regel_USt_2020_31000_FV(const Zeile& z)
{
    return z.sindTeilweiseGesetzt(VertretenerUnternehmer);
}

/// The bases of the rows need their total (line 2).
Wahrheit R_zaro_t93_2021::regel_USt_2020_31003_FV(const Zeile& z)
{
    return angegebenOhne(z, E3300204, E3300301);
}

/// The total (line 2) needs a base in some row.
Wahrheit R_zaro_t93_2021::regel_USt_2020_31004_FV(const Zeile& z)
{
    return angegebenOhne(z, E3300301, E3300204);
}

/// The total (line 2) is the sum of the bases of all rows.
Wahrheit R_zaro_t93_2021::regel_USt_2020_31002_FV(const Zeile& z)
{
    return summeWeichtAb(z, E3300301, E3300204);
}

} // namespace zaro_t93_2021
