/*
 * Rounds and prints fractions in integer arithmetic, so no floating-point error gets in. When an
 * arithmetic result in the header leaves the 64-bit range, control comes to `kuerze`, which
 * returns either a reduced fraction that fits or the invalid number. Rounding scales by a power of
 * ten and takes that power as the denominator; the text with decimals continues from there by long
 * division. The invalid number passes through rounding and text output, but `toLong` throws for
 * it.
 */
#include "rules/runtime/values/rational_number.h"

#include <cstdlib>
#include <numeric>
#include <utility>

namespace dravikrules_39_0 {
namespace {

constexpr int MaxZehnerExponent = std::numeric_limits<std::int64_t>::digits10;
constexpr const char* UngueltigText = "Ungueltiger Wert";

/// Of two values that are not negative; `std::gcd` does not take 128 bits.
__int128_t ggT(__int128_t a, __int128_t b)
{
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a;
}

void pruefeKommastellen(int kommastellen, const char* methode)
{
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
}

} // namespace

std::int64_t zehnHoch(int n)
{
    // Checked before `std::abs`, which has no result for the smallest int.
    if (n < -MaxZehnerExponent || n > MaxZehnerExponent) {
        throw std::overflow_error("10 hoch " + std::to_string(n) + " ist nicht darstellbar.");
    }
    std::int64_t potenz = 1;
    for (int i = std::abs(n); i > 0; --i) {
        potenz *= 10;
    }
    return potenz;
}

RationalNumber RationalNumber::kuerze(Breit zaehler, Breit nenner)
{
    // Reached only after `passt` has failed, so the two are not both 0 and the divisor is
    // positive. With denominator 0 the divisor is |zaehler|, which leaves 1/0 or -1/0, still the
    // invalid number.
    const Breit teiler = ggT(zaehler < 0 ? -zaehler : zaehler, nenner);
    zaehler /= teiler;
    nenner /= teiler;
    return passt(zaehler, nenner) ? bruch(zaehler, nenner) : ungueltig();
}

RationalNumber RationalNumber::runde(int kommastellen, Rundungsart art) const
{
    pruefeKommastellen(kommastellen, "runde");
    if (istUngueltig() || nenner_ == 1) {
        return *this;
    }
    const std::int64_t skala = zehnHoch(kommastellen);
    const Breit skaliert = Breit{zaehler_} * skala;
    Breit gerundet = skaliert / nenner_;
    // The rest carries the sign of the number. For -1/8 and 2 decimals, -100 / 8 gives -12 with
    // rest -4: `RUNDEN` and `ABRUNDEN` go to -13, `AUFRUNDEN` stays at -12.
    const Breit rest = skaliert - gerundet * nenner_;
    switch (art) {
    case Rundungsart::AUFRUNDEN: gerundet += rest > 0 ? 1 : 0; break;
    case Rundungsart::ABRUNDEN: gerundet -= rest < 0 ? 1 : 0; break;
    default: gerundet += 2 * rest >= nenner_ ? 1 : -2 * rest >= nenner_ ? -1 : 0; break;
    }
    return bruch(gerundet, skala);
}

std::string RationalNumber::toString(int kommastellen, Rundungsart art) const
{
    pruefeKommastellen(kommastellen, "toString");
    const RationalNumber zahl = runde(kommastellen, art);
    if (zahl.istUngueltig()) {
        return UngueltigText;
    }
    const std::int64_t betrag = std::abs(zahl.zaehler_);
    // The sign is written separately because the whole part of -50/100 is 0 and would lose it.
    std::string text = (zahl.zaehler_ < 0 ? "-" : "") + std::to_string(betrag / zahl.nenner_);
    if (kommastellen > 0) {
        text += ',';
    }
    // Wide, because a rest near 10^18 times ten no longer fits 64 bits.
    Breit rest = betrag % zahl.nenner_;
    for (int stelle = 0; stelle < kommastellen; ++stelle) {
        text += static_cast<char>('0' + rest * 10 / zahl.nenner_);
        rest = rest * 10 % zahl.nenner_;
    }
    return text;
}

std::string RationalNumber::toString() const
{
    if (istUngueltig()) {
        return UngueltigText;
    }
    const std::int64_t teiler = zaehler_ == 0 ? 1 : std::gcd(zaehler_, nenner_);
    const std::string zaehler = std::to_string(zaehler_ / teiler);
    return nenner_ == teiler ? zaehler : zaehler + '/' + std::to_string(nenner_ / teiler);
}

std::int64_t RationalNumber::toLong() const
{
    if (istUngueltig()) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(zaehler_) +
                             ", Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
    return zaehler_ / nenner_;
}

} // namespace dravikrules_39_0
