#pragma once

#include "rules/runtime/dates/qir_date.h"
#include "rules/runtime/values/qir_rational_number.h"
#include "rules/runtime/values/wahrheit.h"

// The date arithmetic of the rules. It never throws: what is no date gives the empty date, and the flags of missing
// and excluded operands carry over.
namespace dravikrules_39_0 {

QIRRationalNumber getJahr(const QIRDate& datum);
QIRRationalNumber getMonat(const QIRDate& datum);
QIRRationalNumber getTag(const QIRDate& datum);
QIRRationalNumber getStunde(const QIRDate& datum);
QIRRationalNumber getMinute(const QIRDate& datum);
QIRRationalNumber getSekunde(const QIRDate& datum);
/// 1 to 4; 0 without a month.
QIRRationalNumber getQuartal(const QIRDate& datum);

// The whole units from `a` to `b`.
QIRRationalNumber differenzJahre(const QIRDate& a, const QIRDate& b);
QIRRationalNumber differenzMonate(const QIRDate& a, const QIRDate& b);
QIRRationalNumber differenzTage(const QIRDate& a, const QIRDate& b);
QIRRationalNumber differenzStunden(const QIRDate& a, const QIRDate& b);
QIRRationalNumber differenzMinuten(const QIRDate& a, const QIRDate& b);
QIRRationalNumber differenzSekunden(const QIRDate& a, const QIRDate& b);

QIRDate addiereJahre(const QIRDate& datum, const QIRRationalNumber& anzahl);
QIRDate addiereMonate(const QIRDate& datum, const QIRRationalNumber& anzahl);
QIRDate addiereTage(const QIRDate& datum, const QIRRationalNumber& anzahl);
QIRDate addiereStunden(const QIRDate& datum, const QIRRationalNumber& anzahl);
QIRDate addiereMinuten(const QIRDate& datum, const QIRRationalNumber& anzahl);
QIRDate addiereSekunden(const QIRDate& datum, const QIRRationalNumber& anzahl);

QIRDate datumOhneZeit(const QIRDate& datum);
/// The time of day alone, as `zeitAus` gives it.
QIRDate getUhrzeit(const QIRDate& datum);
QIRDate datumMitUhrzeit(const QIRDate& datum, const QIRDate& zeit);

QIRDate datumAus(const QIRRationalNumber& tag, const QIRRationalNumber& monat, const QIRRationalNumber& jahr);
/// The year within the century may be 0, but not missing.
QIRDate datumAusJahrhundert(const QIRRationalNumber& tag, const QIRRationalNumber& monat,
                            const QIRRationalNumber& jahrhundert, const QIRRationalNumber& jahr);
QIRDate zeitAus(const QIRRationalNumber& stunde, const QIRRationalNumber& minute, const QIRRationalNumber& sekunde);

Wahrheit istDatum(const QIRDate& datum);
/// By omission when the value is missing; false when it is excluded.
Wahrheit istKeinDatum(const QIRDate& datum);

} // namespace dravikrules_39_0
