#pragma once

#include "rules/runtime/dates/qir_date.h"
#include "rules/runtime/values/qir_rational_number.h"
#include "rules/runtime/values/qir_string.h"
#include "rules/runtime/values/vergleich.h"
#include "rules/runtime/values/wahrheit.h"

#include <set>
#include <string_view>

// The tests of a rule that need values only, and no run. Each is false for an excluded operand.
namespace dravikrules_39_0 {

inline Wahrheit vergleicheZahlen(Vergleichsoperator op, const QIRRationalNumber& a, const QIRRationalNumber& b)
{
    return vergleicheRationalNumbers(op, a, b);
}

inline Wahrheit vergleicheDaten(Vergleichsoperator op, const QIRDate& a, const QIRDate& b)
{
    return alsWahrheit(vergleicheDatumsWerte(op, a.getWert(), b.getWert()));
}

// The comparisons of texts are also false when either is empty.
Wahrheit vergleicheTexte(Vergleichsoperator op, std::string_view a, std::string_view b);
Wahrheit vergleicheStrings(Vergleichsoperator op, const QIRString& a, std::string_view b);
Wahrheit vergleicheTextMitString(Vergleichsoperator op, std::string_view a, const QIRString& b);
Wahrheit vergleicheStringMitString(Vergleichsoperator op, const QIRString& a, const QIRString& b);

/// Whether the whole text matches; with `PasstNicht`, whether it does not. False for the empty text either way.
Wahrheit passtMuster(Vergleichsoperator op, const QIRString& wert, std::string_view muster);

/// 0 for the empty set.
QIRRationalNumber maxWertDerMenge(const std::set<QIRRationalNumber>& zahlen);
QIRRationalNumber minWertDerMenge(const std::set<QIRRationalNumber>& zahlen);

} // namespace dravikrules_39_0
