#pragma once

#include "rules/runtime/values/qir_string.h"
#include "rules/runtime/values/rational_number.h"

namespace dravikrules_39_0 {

/// A number as the rules see it. A missing value counts as 0, and the flags remember in which direction the true
/// value may lie. Arithmetic with an invalid operand gives `ungueltigeZahl`; comparisons look at the values alone.
class QIRRationalNumber {
public:
    constexpr QIRRationalNumber() = default;
    constexpr explicit QIRRationalNumber(RationalNumber wert, bool undefiniert = false, bool kannGroesserSein = false,
                                         bool kannKleinerSein = false)
        : wert_(wert), undefiniert_(undefiniert), kannGroesserSein_(kannGroesserSein), kannKleinerSein_(kannKleinerSein)
    {}
    constexpr explicit QIRRationalNumber(std::int64_t wert) : wert_(wert) {}
    constexpr explicit QIRRationalNumber(std::string_view text) : wert_(text) {}

    /// The number of a field. `kannNegativSein` is false only for a number format that allows no sign.
    QIRRationalNumber(const QIRString& text, bool kannNegativSein);

    static constexpr QIRRationalNumber offeneNull() { return QIRRationalNumber(0, false, true, true); }
    static constexpr QIRRationalNumber undefinierteZahl() { return QIRRationalNumber(0, true, false, false); }
    static constexpr QIRRationalNumber ungueltigeZahl() { return QIRRationalNumber(RationalNumber::ungueltig()); }

    constexpr RationalNumber getWert() const { return wert_; }
    constexpr bool istUngueltig() const { return wert_.istUngueltig(); }
    constexpr bool istNegativ() const { return wert_ < 0; }
    constexpr bool istPositiv() const { return wert_ > 0; }

    /// The value comes from a field that is excluded from evaluation.
    constexpr bool undefiniert() const { return undefiniert_; }
    constexpr bool kannGroesserSein() const { return kannGroesserSein_; }
    constexpr bool kannKleinerSein() const { return kannKleinerSein_; }
    constexpr bool istOffen() const { return kannGroesserSein_ || kannKleinerSein_; }

    QIRRationalNumber abs() const;
    QIRRationalNumber kehrwert() const;

    QIRRationalNumber runde(int kommastellen, Rundungsart art = Rundungsart::RUNDEN) const;
    QIRRationalNumber aufrunden(int kommastellen) const { return runde(kommastellen, Rundungsart::AUFRUNDEN); }
    QIRRationalNumber abrunden(int kommastellen) const { return runde(kommastellen, Rundungsart::ABRUNDEN); }

    friend constexpr bool operator==(const QIRRationalNumber& a, const QIRRationalNumber& b)
    {
        return a.wert_ == b.wert_;
    }
    friend constexpr bool operator!=(const QIRRationalNumber& a, const QIRRationalNumber& b)
    {
        return a.wert_ != b.wert_;
    }
    friend constexpr std::partial_ordering operator<=>(const QIRRationalNumber& a, const QIRRationalNumber& b)
    {
        return a.wert_ <=> b.wert_;
    }

private:
    RationalNumber wert_;
    bool undefiniert_ = false;
    bool kannGroesserSein_ = false;
    bool kannKleinerSein_ = false;
};

QIRRationalNumber operator+(const QIRRationalNumber& a, const QIRRationalNumber& b);
QIRRationalNumber operator-(const QIRRationalNumber& a, const QIRRationalNumber& b);
QIRRationalNumber operator*(const QIRRationalNumber& a, const QIRRationalNumber& b);
QIRRationalNumber operator/(const QIRRationalNumber& a, const QIRRationalNumber& b);

/// Of two equal values, `max` and `min` choose `b`.
QIRRationalNumber max(const QIRRationalNumber& a, const QIRRationalNumber& b);
QIRRationalNumber min(const QIRRationalNumber& a, const QIRRationalNumber& b);

} // namespace dravikrules_39_0
