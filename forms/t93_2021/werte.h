#pragma once

#include "rules/runtime/controller/vergleiche.h"

#include <string_view>
#include <utility>

// The values in a condition. Their comparisons are three-valued, and false whenever a field is excluded.
namespace zaro_t93_2021 {

using dravikrules_39_0::Wahrheit;

/// By how much an amount may be off.
enum class Toleranz { EinEuro, ZehnEuro };

/// Exact, never rounded. An empty field counts as 0; a comparison that filling it could undo holds by omission.
class Zahl {
public:
    constexpr Zahl(int wert) : wert_(wert) {}
    constexpr explicit Zahl(std::string_view dezimalzahl) : wert_(dezimalzahl) {}
    constexpr explicit Zahl(const dravikrules_39_0::QIRRationalNumber& wert) : wert_(wert) {}

    friend Zahl operator-(const Zahl& a, const Zahl& b) { return Zahl(a.wert_ - b.wert_); }
    friend Zahl operator*(const Zahl& a, const Zahl& b) { return Zahl(a.wert_ * b.wert_); }

    Wahrheit operator==(const Zahl& b) const { return ist(Op::Gleich, b); }
    Wahrheit operator!=(const Zahl& b) const { return ist(Op::Ungleich, b); }
    Wahrheit operator<(const Zahl& b) const { return ist(Op::Kleiner, b); }
    Wahrheit operator<=(const Zahl& b) const { return ist(Op::KleinerGleich, b); }
    Wahrheit operator>(const Zahl& b) const { return ist(Op::Groesser, b); }

    /// Whether it is off by more than the tolerance.
    Wahrheit weichtAb(const Zahl& soll, Toleranz toleranz) const
    {
        return ist(toleranz == Toleranz::EinEuro ? Op::AbweichungUeber1 : Op::AbweichungUeber10, soll);
    }

private:
    using Op = dravikrules_39_0::Vergleichsoperator;

    Wahrheit ist(Op op, const Zahl& b) const { return vergleicheZahlen(op, wert_, b.wert_); }

    dravikrules_39_0::QIRRationalNumber wert_;
};

/// Every comparison with an empty field is false.
class Datum {
public:
    explicit Datum(const dravikrules_39_0::QIRDate& wert) : wert_(wert) {}

    Wahrheit operator==(const Datum& b) const { return vergleicheDaten(Op::Gleich, wert_, b.wert_); }
    Wahrheit operator<(const Datum& b) const { return vergleicheDaten(Op::Kleiner, wert_, b.wert_); }

private:
    using Op = dravikrules_39_0::Vergleichsoperator;

    dravikrules_39_0::QIRDate wert_;
};

/// An empty field equals no text.
class Text {
public:
    explicit Text(dravikrules_39_0::QIRString wert) : wert_(std::move(wert)) {}

    Wahrheit operator==(std::string_view b) const
    {
        return vergleicheStrings(dravikrules_39_0::Vergleichsoperator::Gleich, wert_, b);
    }

private:
    dravikrules_39_0::QIRString wert_;
};

} // namespace zaro_t93_2021
