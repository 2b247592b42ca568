#pragma once

#include "rules/runtime/values/qir_rational_number.h"
#include "rules/runtime/values/wahrheit.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// Numbers know the relations and the tolerances, dates the relations, texts only `Gleich` and `Ungleich`.
/// Any other use is a fault of the rule and throws `std::runtime_error`.
enum class Vergleichsoperator {
    Groesser = 0,
    Ungleich = 1,
    Kleiner = 2,
    Gleich = 3,
    GroesserGleich = 4,
    KleinerGleich = 5,
    AbweichungUeber10 = 8,
    AbweichungUeber5 = 9,
    AbweichungUeber2 = 10,
    AbweichungUeber1 = 11,
    PasstNicht = 12, ///< For the pattern test alone.
};

/// False when an operand is invalid or undefined; true by omission when a missing value could undo the relation.
Wahrheit vergleicheRationalNumbers(Vergleichsoperator op, const QIRRationalNumber& a, const QIRRationalNumber& b);

/// For two numbers that differ: true by omission when a missing value could close the gap.
Wahrheit ungleichErgebnis(const QIRRationalNumber& a, const QIRRationalNumber& b);

/// False when either text is empty.
bool vergleicheStringWerte(Vergleichsoperator op, std::string_view a, std::string_view b);

/// The message for an operator that a comparison does not know.
std::string unbekannterOperatorText(Vergleichsoperator op);

} // namespace dravikrules_39_0
