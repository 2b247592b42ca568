/*
 * Evaluates the tests of a rule that need nothing but their operands: text comparisons, the match
 * against a pattern, and the largest or smallest number of a set. The text variants differ only in
 * which side is a `QIRString`; such a side becomes a plain view first, and then `vergleicheTexte`
 * decides for all of them.
 */
#include "rules/runtime/controller/vergleiche.h"

#include "rules/runtime/values/combiner.h"
#include "rules/runtime/values/regex_pattern.h"

#include <utility>

namespace dravikrules_39_0 {
namespace {

using namespace BedingungsOperatorHelper;

// Empty and undefined both become the empty view, so the comparison needs a single rule for a
// missing text.
std::string_view textWennVorhanden(const QIRString& wert)
{
    return wert.leer() || wert.undefiniert() ? std::string_view() : wert.getText();
}

QIRRationalNumber kombiniere(const std::set<QIRRationalNumber>& zahlen, const Combiner& combiner)
{
    QIRRationalNumber ergebnis;
    // True for the first number only. It lets the combiner tell the start value from a real
    // intermediate result; without numbers the start value itself is returned.
    bool erste = true;
    for (const QIRRationalNumber& zahl : zahlen) {
        ergebnis = combiner.kombiniere(ergebnis, zahl, std::exchange(erste, false));
    }
    return ergebnis;
}

} // namespace

Wahrheit vergleicheTexte(Vergleichsoperator op, std::string_view a, std::string_view b)
{
    return alsWahrheit(vergleicheStringWerte(op, a, b));
}

Wahrheit vergleicheStrings(Vergleichsoperator op, const QIRString& a, std::string_view b)
{
    return vergleicheTexte(op, textWennVorhanden(a), b);
}

Wahrheit vergleicheTextMitString(Vergleichsoperator op, std::string_view a, const QIRString& b)
{
    return vergleicheTexte(op, a, textWennVorhanden(b));
}

Wahrheit vergleicheStringMitString(Vergleichsoperator op, const QIRString& a, const QIRString& b)
{
    return vergleicheTexte(op, textWennVorhanden(a), textWennVorhanden(b));
}

Wahrheit passtMuster(Vergleichsoperator op, const QIRString& wert, std::string_view muster)
{
    // Any operator but `PasstNicht` asks for a match. `hatText()` comes first below, so a value
    // without text fails both ways instead of counting as a mismatch.
    const bool sollPassen = op != Vergleichsoperator::PasstNicht;
    return alsWahrheit(wert.hatText() && holeKompiliertesMuster(muster).passtGanz(wert.getText()) == sollPassen);
}

QIRRationalNumber maxWertDerMenge(const std::set<QIRRationalNumber>& zahlen)
{
    return kombiniere(zahlen, MaxWertCombiner());
}

QIRRationalNumber minWertDerMenge(const std::set<QIRRationalNumber>& zahlen)
{
    return kombiniere(zahlen, MinWertCombiner());
}

} // namespace dravikrules_39_0
