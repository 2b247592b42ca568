#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// An invalid number was asked for its integer value.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Rundungsart {
    RUNDEN = 0,    ///< Half away from zero.
    AUFRUNDEN = 1, ///< Toward plus infinity.
    ABRUNDEN = 2,  ///< Toward minus infinity.
};

/// 10 to the power of |n|. Throws `std::overflow_error` beyond 18.
std::int64_t zehnHoch(int n);

/// An exact fraction of two 64-bit integers, or the invalid number, which division by zero and overflow give.
/// Arithmetic passes the invalid number on, and every comparison with it is false, `!=` included.
///
/// A fraction is reduced only when it would not fit otherwise, so ordinary amounts never cost a division.
class RationalNumber {
public:
    constexpr RationalNumber() = default;
    constexpr RationalNumber(std::int64_t zahl) : RationalNumber(zahl, 1) {}
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner)
        : RationalNumber(mitVorzeichenImZaehler(zaehler, nenner))
    {}

    /// Reads a text that its format has accepted: the first "." or "," begins the decimals, a "-" anywhere is the
    /// sign, and all other characters are skipped.
    constexpr explicit RationalNumber(std::string_view text)
    {
        bool nachkomma = false;
        for (const char zeichen : text) {
            if (zeichen == '.' || zeichen == ',') {
                nachkomma = true;
            } else if (zeichen >= '0' && zeichen <= '9') {
                const Breit zaehler = Breit{zaehler_} * 10 + (zeichen - '0');
                const Breit nenner = Breit{nenner_} * (nachkomma ? 10 : 1);
                *this = passt(zaehler, nenner) ? bruch(zaehler, nenner) : ungueltig();
            }
        }
        if (text.find('-') != std::string_view::npos) {
            zaehler_ = -zaehler_;
        }
    }

    static constexpr RationalNumber ungueltig() { return {0, 0}; }
    constexpr bool istUngueltig() const { return nenner_ == 0; }

    constexpr RationalNumber operator-() const { return bruch(-zaehler_, nenner_); }
    constexpr RationalNumber abs() const { return zaehler_ < 0 ? -*this : *this; }
    constexpr RationalNumber kehrwert() const { return 1 / *this; }

    friend constexpr RationalNumber operator+(RationalNumber a, RationalNumber b)
    {
        if (a.nenner_ == b.nenner_) {
            return bruch(Breit{a.zaehler_} + b.zaehler_, a.nenner_);
        }
        return bruch(Breit{a.zaehler_} * b.nenner_ + Breit{b.zaehler_} * a.nenner_, Breit{a.nenner_} * b.nenner_);
    }
    friend constexpr RationalNumber operator-(RationalNumber a, RationalNumber b) { return a + -b; }
    friend constexpr RationalNumber operator*(RationalNumber a, RationalNumber b)
    {
        return bruch(Breit{a.zaehler_} * b.zaehler_, Breit{a.nenner_} * b.nenner_);
    }
    friend constexpr RationalNumber operator/(RationalNumber a, RationalNumber b)
    {
        if (b.istUngueltig()) {
            return b;
        }
        return mitVorzeichenImZaehler(Breit{a.zaehler_} * b.nenner_, Breit{a.nenner_} * b.zaehler_);
    }

    constexpr RationalNumber& operator+=(RationalNumber b) { return *this = *this + b; }
    constexpr RationalNumber& operator-=(RationalNumber b) { return *this = *this - b; }
    constexpr RationalNumber& operator*=(RationalNumber b) { return *this = *this * b; }
    constexpr RationalNumber& operator/=(RationalNumber b) { return *this = *this / b; }

    friend constexpr std::partial_ordering operator<=>(RationalNumber a, RationalNumber b)
    {
        if (a.istUngueltig() || b.istUngueltig()) {
            return std::partial_ordering::unordered;
        }
        return Breit{a.zaehler_} * b.nenner_ <=> Breit{b.zaehler_} * a.nenner_;
    }
    friend constexpr bool operator==(RationalNumber a, RationalNumber b) { return std::is_eq(a <=> b); }
    friend constexpr bool operator!=(RationalNumber a, RationalNumber b) { return a < b || a > b; }

    /// Throws `std::runtime_error` for negative `kommastellen`.
    RationalNumber runde(int kommastellen, Rundungsart art = Rundungsart::RUNDEN) const;

    /// Rounded, with a comma and exactly that many decimals: "-1,50". Throws as `runde` does.
    std::string toString(int kommastellen, Rundungsart art = Rundungsart::RUNDEN) const;

    /// As a reduced fraction: "-3/2", "7".
    std::string toString() const;

    /// Truncates toward zero. Throws `DivisionByZero` for the invalid number.
    std::int64_t toLong() const;

private:
    /// Holds any sum of two products of numerators and denominators.
    using Breit = __int128_t;

    /// The range is symmetric, so that negating never overflows.
    static constexpr bool passt(Breit zaehler, Breit nenner)
    {
        constexpr Breit Max = std::numeric_limits<std::int64_t>::max();
        return -Max <= zaehler && zaehler <= Max && nenner <= Max;
    }

    /// The denominator must not be negative.
    static constexpr RationalNumber bruch(Breit zaehler, Breit nenner)
    {
        if (!passt(zaehler, nenner)) [[unlikely]] {
            return kuerze(zaehler, nenner);
        }
        RationalNumber zahl;
        zahl.zaehler_ = static_cast<std::int64_t>(zaehler);
        zahl.nenner_ = static_cast<std::int64_t>(nenner);
        return zahl;
    }

    static constexpr RationalNumber mitVorzeichenImZaehler(Breit zaehler, Breit nenner)
    {
        return nenner < 0 ? bruch(-zaehler, -nenner) : bruch(zaehler, nenner);
    }

    /// The invalid number when even the reduced fraction does not fit.
    static RationalNumber kuerze(Breit zaehler, Breit nenner);

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1; ///< Positive; 0 marks the invalid number.
};

} // namespace dravikrules_39_0
