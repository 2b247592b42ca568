#pragma once

#include "rules/runtime/dates/datum_zeit.h"
#include "rules/runtime/values/qir_rational_number.h"
#include "rules/runtime/values/vergleich.h"

namespace dravikrules_39_0 {

/// The date of a field as the rules see it. Equality looks at the point in time alone.
class QIRDate {
public:
    constexpr QIRDate() = default;
    constexpr explicit QIRDate(DatumZeit wert, bool leer = false, bool undefiniert = false)
        : wert_(wert), leer_(leer), undefiniert_(undefiniert)
    {}

    constexpr DatumZeit getWert() const { return wert_; }

    /// The field has no value. A value that is no date has an empty `getWert` without this flag.
    constexpr bool leer() const { return leer_; }
    /// The field is excluded from evaluation.
    constexpr bool undefiniert() const { return undefiniert_; }

    friend bool operator==(const QIRDate& a, const QIRDate& b) { return a.wert_ == b.wert_; }

private:
    DatumZeit wert_;
    bool leer_ = false;
    bool undefiniert_ = false;
};

enum class Zeiteinheit {
    Jahr = 1,
    Monat = 2,
    Tag = 5,
    Stunde = 11,
    Minute = 12,
    Sekunde = 13,
};

/// False when either date is empty.
bool vergleicheDatumsWerte(Vergleichsoperator op, DatumZeit a, DatumZeit b);

/// Moves the date by the integer part of `anzahl`. A result outside the range of years is the empty date.
QIRDate datumPlus(const QIRDate& datum, const QIRRationalNumber& anzahl, Zeiteinheit einheit);

/// The whole units from `a` to `b`, negative when `b` is earlier.
QIRRationalNumber datumsDifferenz(const QIRDate& a, const QIRDate& b, Zeiteinheit einheit);

QIRRationalNumber datumsteilAlsZahl(const QIRDate& datum, Zeiteinheit einheit);

} // namespace dravikrules_39_0
