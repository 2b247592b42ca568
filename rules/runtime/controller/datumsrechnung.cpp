/*
 * Offers the date functions of the rules on top of a few general helpers. Reading a part, taking a
 * difference and adding an amount each pass their time unit to one shared function. The functions
 * that build a date or time turn their numbers into integers, compose a plain value, and then
 * attach the flags of all operands. Value and flags are therefore worked out separately, and an
 * empty value can still tell whether it came from missing or excluded input.
 */
#include "rules/runtime/controller/datumsrechnung.h"

#include <cstdint>

namespace dravikrules_39_0 {
namespace {

/// The invalid number counts as 0, which no date has as a part.
std::int64_t ganzzahl(const QIRRationalNumber& zahl)
{
    return zahl.istUngueltig() ? 0 : zahl.getWert().toLong();
}

// One open part is enough to mark the date as missing, and one undefined part to mark it as
// excluded. The value itself is not changed by either.
QIRDate mitFlagsVon(DatumZeit wert, const auto&... teile)
{
    return QIRDate(wert, (teile.istOffen() || ...), (teile.undefiniert() || ...));
}

// Needed where 0 is a proper value, so that the 0 from `ganzzahl` cannot stand in for an unusable
// number.
bool istBestimmt(const QIRRationalNumber& zahl)
{
    return !zahl.istOffen() && !zahl.undefiniert() && !zahl.istUngueltig();
}

} // namespace

QIRRationalNumber getJahr(const QIRDate& datum)
{
    return datumsteilAlsZahl(datum, Zeiteinheit::Jahr);
}

QIRRationalNumber getMonat(const QIRDate& datum)
{
    return datumsteilAlsZahl(datum, Zeiteinheit::Monat);
}

QIRRationalNumber getTag(const QIRDate& datum)
{
    return datumsteilAlsZahl(datum, Zeiteinheit::Tag);
}

QIRRationalNumber getStunde(const QIRDate& datum)
{
    return datumsteilAlsZahl(datum, Zeiteinheit::Stunde);
}

QIRRationalNumber getMinute(const QIRDate& datum)
{
    return datumsteilAlsZahl(datum, Zeiteinheit::Minute);
}

QIRRationalNumber getSekunde(const QIRDate& datum)
{
    return datumsteilAlsZahl(datum, Zeiteinheit::Sekunde);
}

QIRRationalNumber getQuartal(const QIRDate& datum)
{
    const QIRRationalNumber monat = getMonat(datum);
    // Integer division maps months 1 to 3 to 1 (3 / 3, 4 / 3, 5 / 3) and month 12 to 14 / 3 = 4,
    // while 0 gives 2 / 3 = 0. The quarter never falls as the month rises, so the month's open
    // directions hold for it too.
    return QIRRationalNumber((ganzzahl(monat) + 2) / 3, monat.undefiniert(), monat.kannGroesserSein(),
                             monat.kannKleinerSein());
}

QIRRationalNumber differenzJahre(const QIRDate& a, const QIRDate& b)
{
    return datumsDifferenz(a, b, Zeiteinheit::Jahr);
}

QIRRationalNumber differenzMonate(const QIRDate& a, const QIRDate& b)
{
    return datumsDifferenz(a, b, Zeiteinheit::Monat);
}

QIRRationalNumber differenzTage(const QIRDate& a, const QIRDate& b)
{
    return datumsDifferenz(a, b, Zeiteinheit::Tag);
}

QIRRationalNumber differenzStunden(const QIRDate& a, const QIRDate& b)
{
    return datumsDifferenz(a, b, Zeiteinheit::Stunde);
}

QIRRationalNumber differenzMinuten(const QIRDate& a, const QIRDate& b)
{
    return datumsDifferenz(a, b, Zeiteinheit::Minute);
}

QIRRationalNumber differenzSekunden(const QIRDate& a, const QIRDate& b)
{
    return datumsDifferenz(a, b, Zeiteinheit::Sekunde);
}

QIRDate addiereJahre(const QIRDate& datum, const QIRRationalNumber& anzahl)
{
    return datumPlus(datum, anzahl, Zeiteinheit::Jahr);
}

QIRDate addiereMonate(const QIRDate& datum, const QIRRationalNumber& anzahl)
{
    return datumPlus(datum, anzahl, Zeiteinheit::Monat);
}

QIRDate addiereTage(const QIRDate& datum, const QIRRationalNumber& anzahl)
{
    return datumPlus(datum, anzahl, Zeiteinheit::Tag);
}

QIRDate addiereStunden(const QIRDate& datum, const QIRRationalNumber& anzahl)
{
    return datumPlus(datum, anzahl, Zeiteinheit::Stunde);
}

QIRDate addiereMinuten(const QIRDate& datum, const QIRRationalNumber& anzahl)
{
    return datumPlus(datum, anzahl, Zeiteinheit::Minute);
}

QIRDate addiereSekunden(const QIRDate& datum, const QIRRationalNumber& anzahl)
{
    return datumPlus(datum, anzahl, Zeiteinheit::Sekunde);
}

QIRDate datumOhneZeit(const QIRDate& datum)
{
    // An empty date is returned whole, so it keeps its flags and nothing is cut from an empty
    // value.
    return datum.getWert().istLeer() ? datum : QIRDate(datum.getWert().ohneZeit(), datum.leer(), datum.undefiniert());
}

QIRDate getUhrzeit(const QIRDate& datum)
{
    // The date half comes from midnight as `zeitAus` builds it, so times taken from different days
    // have the same date half and differ by the time alone.
    return QIRDate(verbindeDatumUndZeit(zeitAus(0, 0, 0), datum.getWert()), datum.leer(), datum.undefiniert());
}

QIRDate datumMitUhrzeit(const QIRDate& datum, const QIRDate& zeit)
{
    // Date from the first operand, time of day from the second; a flag on either one marks the
    // result.
    return QIRDate(verbindeDatumUndZeit(datum.getWert(), zeit.getWert()), datum.leer() || zeit.leer(),
                   datum.undefiniert() || zeit.undefiniert());
}

QIRDate datumAus(const QIRRationalNumber& tag, const QIRRationalNumber& monat, const QIRRationalNumber& jahr)
{
    // The inner call takes integers and yields a plain `DatumZeit`; it is another overload, not a
    // recursion. An invalid part arrives there as 0.
    return mitFlagsVon(datumAus(ganzzahl(tag), ganzzahl(monat), ganzzahl(jahr)), tag, monat, jahr);
}

QIRDate datumAusJahrhundert(const QIRRationalNumber& tag, const QIRRationalNumber& monat,
                            const QIRRationalNumber& jahrhundert, const QIRRationalNumber& jahr)
{
    DatumZeit datum;
    // The year needs its own checks: as an integer an invalid year would be 0, and century 20
    // would silently become the year 2000. For the century, 0 already rules out a date.
    if (ganzzahl(jahrhundert) != 0 && !jahr.istOffen() && !jahr.istUngueltig()) {
        // Century 19 and year 98 give 19 * 100 + 98 = 1998.
        const QIRRationalNumber vollesJahr(RationalNumber(ganzzahl(jahrhundert)) * 100 + ganzzahl(jahr));
        // Only the value is used, because `vollesJahr` is built from plain integers and has lost
        // the flags; they are taken from the four original parts below.
        datum = datumAus(tag, monat, vollesJahr).getWert();
    }
    return mitFlagsVon(datum, tag, monat, jahrhundert, jahr);
}

QIRDate zeitAus(const QIRRationalNumber& stunde, const QIRRationalNumber& minute, const QIRRationalNumber& sekunde)
{
    // Unlike a day or month, an hour, minute or second may be 0, so a missing part would otherwise
    // read as midnight or a full hour. One undetermined part leaves the whole time empty.
    const bool bestimmt = istBestimmt(stunde) && istBestimmt(minute) && istBestimmt(sekunde);
    const DatumZeit zeit = bestimmt ? zeitAus(ganzzahl(stunde), ganzzahl(minute), ganzzahl(sekunde)) : DatumZeit();
    return mitFlagsVon(zeit, stunde, minute, sekunde);
}

Wahrheit istDatum(const QIRDate& datum)
{
    return alsWahrheit(!datum.getWert().istLeer() && !datum.leer() && !datum.undefiniert());
}

Wahrheit istKeinDatum(const QIRDate& datum)
{
    // An excluded date is not evidence of a wrong one, so it is false here and in `istDatum`
    // alike.
    if (!datum.getWert().istLeer() || datum.undefiniert()) {
        return Wahrheit::Falsch;
    }
    // The value is empty at this point. If it is flagged as missing the answer is true by
    // omission, otherwise plainly true, as for complete parts that form no date.
    return wahr(datum.leer());
}

} // namespace dravikrules_39_0
