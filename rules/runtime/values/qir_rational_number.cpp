/*
 * Calculates with numbers that also carry whether they are undefined and whether the true value
 * may lie higher or lower. Each operation computes the plain value and derives the two directions
 * from those of its operands. Apart from the reciprocal, the operations build their result through
 * `ergebnis`, which spreads invalid and undefined operands.
 */
#include "rules/runtime/values/qir_rational_number.h"

namespace dravikrules_39_0 {
namespace {

using Zahl = QIRRationalNumber;

Zahl ergebnis(const Zahl& a, const Zahl& b, RationalNumber wert, bool kannGroesserSein, bool kannKleinerSein)
{
    // Also catches an operation that fails on valid operands. The invalid result carries no flags.
    if (a.istUngueltig() || b.istUngueltig() || wert.istUngueltig()) {
        return Zahl::ungueltigeZahl();
    }
    return Zahl(wert, a.undefiniert() || b.undefiniert(), kannGroesserSein, kannKleinerSein);
}

/// Whether what is open in `p` can make the product with `q` larger.
bool kannProduktHeben(const Zahl& p, const Zahl& q)
{
    // Looks only at what is open in `p`, so callers ask twice with the operands swapped. If `p`
    // may be larger, a factor of 3 lets the product rise and -3 lets it fall; a fixed 0 does
    // neither.
    return (p.kannGroesserSein() && (q.kannGroesserSein() || q.istPositiv())) ||
           (p.kannKleinerSein() && (q.kannKleinerSein() || q.istNegativ()));
}

bool kannProduktSenken(const Zahl& p, const Zahl& q)
{
    return (p.kannGroesserSein() && (q.kannKleinerSein() || q.istNegativ())) ||
           (p.kannKleinerSein() && (q.kannGroesserSein() || q.istPositiv()));
}

} // namespace

QIRRationalNumber::QIRRationalNumber(const QIRString& text, bool kannNegativSein)
    : wert_(text.leer() || text.undefiniert() ? RationalNumber() : RationalNumber(text.getText())),
      undefiniert_(text.undefiniert()), kannGroesserSein_(text.leer()), kannKleinerSein_(text.leer() && kannNegativSein)
{}

QIRRationalNumber QIRRationalNumber::abs() const
{
    // Any openness can raise the magnitude, as 5 might really be -9. It can shrink only towards 0:
    // a positive value that may be smaller, or a negative one that may be larger.
    return ergebnis(*this, *this, wert_.abs(), istOffen(),
                    (kannKleinerSein_ && istPositiv()) || (kannGroesserSein_ && istNegativ()));
}

QIRRationalNumber QIRRationalNumber::kehrwert() const
{
    // The directions swap: if 4 may be smaller, such as 2, then 1/4 may be 1/2. The second half of
    // each condition covers a value that crosses 0, where the reciprocal changes sign.
    return Zahl(wert_.kehrwert(), undefiniert_, kannKleinerSein_ || (kannGroesserSein_ && istNegativ()),
                kannGroesserSein_ || (kannKleinerSein_ && istPositiv()));
}

QIRRationalNumber QIRRationalNumber::runde(int kommastellen, Rundungsart art) const
{
    return ergebnis(*this, *this, wert_.runde(kommastellen, art), kannGroesserSein_, kannKleinerSein_);
}

QIRRationalNumber operator+(const Zahl& a, const Zahl& b)
{
    return ergebnis(a, b, a.getWert() + b.getWert(), a.kannGroesserSein() || b.kannGroesserSein(),
                    a.kannKleinerSein() || b.kannKleinerSein());
}

QIRRationalNumber operator-(const Zahl& a, const Zahl& b)
{
    // The subtrahend works in reverse: if `b` may be smaller, the difference may be larger.
    return ergebnis(a, b, a.getWert() - b.getWert(), a.kannGroesserSein() || b.kannKleinerSein(),
                    a.kannKleinerSein() || b.kannGroesserSein());
}

QIRRationalNumber operator*(const Zahl& a, const Zahl& b)
{
    return ergebnis(a, b, a.getWert() * b.getWert(), kannProduktHeben(a, b) || kannProduktHeben(b, a),
                    kannProduktSenken(a, b) || kannProduktSenken(b, a));
}

QIRRationalNumber operator/(const Zahl& a, const Zahl& b)
{
    return a * b.kehrwert();
}

QIRRationalNumber max(const Zahl& a, const Zahl& b)
{
    // Either operand may rise above the other, but only the chosen one can pull the result down:
    // beside a fixed 7, a 4 that may be smaller changes nothing. `min` is the mirror image.
    const Zahl& groessere = a > b ? a : b;
    return ergebnis(a, b, groessere.getWert(), a.kannGroesserSein() || b.kannGroesserSein(),
                    groessere.kannKleinerSein());
}

QIRRationalNumber min(const Zahl& a, const Zahl& b)
{
    const Zahl& kleinere = a < b ? a : b;
    return ergebnis(a, b, kleinere.getWert(), kleinere.kannGroesserSein(), a.kannKleinerSein() || b.kannKleinerSein());
}

} // namespace dravikrules_39_0
