/*
 * Compares, shifts and measures dates for the rules and carries their special states into the
 * result. The functions that take a `QIRDate` test for undefined first, then for a field without a
 * value, and last for a value that is no date. Years and months go to calendar functions, since
 * their length varies; the other units are computed as fixed durations.
 */
#include "rules/runtime/dates/qir_date.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

/// For the units of a fixed length.
std::chrono::microseconds dauerVon(Zeiteinheit einheit)
{
    switch (einheit) {
    case Zeiteinheit::Tag: return std::chrono::days(1);
    case Zeiteinheit::Stunde: return std::chrono::hours(1);
    case Zeiteinheit::Minute: return std::chrono::minutes(1);
    default: return std::chrono::seconds(1);
    }
}

DatumZeit verschiebe(DatumZeit datum, std::int64_t anzahl, Zeiteinheit einheit)
{
    if (einheit == Zeiteinheit::Jahr) {
        return addiereJahre(datum, anzahl);
    }
    if (einheit == Zeiteinheit::Monat) {
        return addiereMonate(datum, anzahl);
    }
    std::int64_t dauer = 0;
    // A day is 86,400,000,000 microseconds, so beyond about 106 million days the product no longer
    // fits 64 bits. Such a shift gives the empty date instead of undefined behaviour.
    if (__builtin_mul_overflow(anzahl, dauerVon(einheit).count(), &dauer)) {
        return {};
    }
    return datum + std::chrono::microseconds(dauer);
}

std::int64_t abstand(DatumZeit a, DatumZeit b, Zeiteinheit einheit)
{
    switch (einheit) {
    case Zeiteinheit::Jahr: return jahreZwischen(a, b);
    case Zeiteinheit::Monat: return monateZwischen(a, b);
    // Division truncates toward zero: 47 hours are 1 day, and minus 47 hours are minus 1 day.
    default: return (b - a) / dauerVon(einheit);
    }
}

int teilVon(const tolvaren::platform::LocalTime& zeit, Zeiteinheit einheit)
{
    switch (einheit) {
    case Zeiteinheit::Jahr: return zeit.year;
    case Zeiteinheit::Monat: return zeit.month;
    case Zeiteinheit::Tag: return zeit.day;
    case Zeiteinheit::Stunde: return zeit.hour;
    case Zeiteinheit::Minute: return zeit.minute;
    default: return zeit.second;
    }
}

} // namespace

bool vergleicheDatumsWerte(Vergleichsoperator op, DatumZeit a, DatumZeit b)
{
    // This holds for `Ungleich` too, so with an empty date it is not the opposite of `Gleich`. An
    // unknown operator also goes unnoticed here.
    if (a.istLeer() || b.istLeer()) {
        return false;
    }
    using enum Vergleichsoperator;
    switch (op) {
    case Groesser: return a > b;
    case Ungleich: return a != b;
    case Kleiner: return a < b;
    case Gleich: return a == b;
    case GroesserGleich: return a >= b;
    case KleinerGleich: return a <= b;
    default: throw std::runtime_error("Fehlerhafte Codeerzeugung: " + unbekannterOperatorText(op) + '\n');
    }
}

QIRDate datumPlus(const QIRDate& datum, const QIRRationalNumber& anzahl, Zeiteinheit einheit)
{
    if (datum.undefiniert() || anzahl.undefiniert()) {
        return QIRDate({}, false, true);
    }
    const bool offen = datum.leer() || anzahl.istOffen();
    if (datum.getWert().istLeer() || anzahl.istUngueltig()) {
        // Exactly one flag is set: the result has no value if an operand was open, and is
        // undefined if a present operand was unusable.
        return QIRDate({}, offen, !offen);
    }
    // An open number that is still usable moves the date by its value, but the result keeps the
    // flag for a missing value.
    return QIRDate(verschiebe(datum.getWert(), anzahl.getWert().toLong(), einheit), offen, false);
}

QIRRationalNumber datumsDifferenz(const QIRDate& a, const QIRDate& b, Zeiteinheit einheit)
{
    if (a.undefiniert() || b.undefiniert()) {
        return QIRRationalNumber::undefinierteZahl();
    }
    if (a.leer() || b.leer()) {
        return QIRRationalNumber::offeneNull();
    }
    const bool ohneDatum = a.getWert().istLeer() || b.getWert().istLeer();
    // A value that is no date counts as a difference of 0, as a defined number, unlike the states
    // handled above.
    return QIRRationalNumber(ohneDatum ? 0 : abstand(a.getWert(), b.getWert(), einheit));
}

QIRRationalNumber datumsteilAlsZahl(const QIRDate& datum, Zeiteinheit einheit)
{
    if (datum.undefiniert()) {
        return QIRRationalNumber::undefinierteZahl();
    }
    if (datum.leer()) {
        return QIRRationalNumber::offeneNull();
    }
    // The 0 for a value that is no date looks the same as a genuine hour, minute or second of 0.
    return QIRRationalNumber(datum.getWert().istLeer() ? 0 : teilVon(datum.getWert().getTeile(), einheit));
}

} // namespace dravikrules_39_0
