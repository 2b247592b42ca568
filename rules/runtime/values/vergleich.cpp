/*
 * Evaluates the comparison operators of rule conditions. For numbers, the relation is first
 * decided on the values; if it holds, the operands are asked whether a missing value could undo
 * it, which separates `Wahr` from `WahrDurchAuslassung`. `liegtOben` does this for an upper and a
 * lower number, and inequality and the tolerances reach it through `ungleichErgebnis`. Texts know
 * no omission and answer with a plain bool.
 */
#include "rules/runtime/values/vergleich.h"

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

/// For a relation that puts one number above the other.
Wahrheit liegtOben(bool gilt, const QIRRationalNumber& obere, const QIRRationalNumber& untere)
{
    // The relation is open if the upper number may be smaller or the lower one greater; movement
    // the other way only widens the gap.
    return gilt ? wahr(obere.kannKleinerSein() || untere.kannGroesserSein()) : Wahrheit::Falsch;
}

Wahrheit weichtAb(const QIRRationalNumber& a, const QIRRationalNumber& b, int toleranz)
{
    // The limit itself is still allowed: 15 against 5 differs by exactly 10 and gives `Falsch` for
    // `AbweichungUeber10`.
    return (a.getWert() - b.getWert()).abs() > toleranz ? ungleichErgebnis(a, b) : Wahrheit::Falsch;
}

} // namespace

Wahrheit vergleicheRationalNumbers(Vergleichsoperator op, const QIRRationalNumber& a, const QIRRationalNumber& b)
{
    // Comes before the switch, so an unknown operator throws only when both operands are usable.
    if (a.istUngueltig() || b.istUngueltig() || a.undefiniert() || b.undefiniert()) {
        return Wahrheit::Falsch;
    }
    using enum Vergleichsoperator;
    switch (op) {
    case Groesser: return liegtOben(a > b, a, b);
    case GroesserGleich: return liegtOben(a >= b, a, b);
    // Swapped, because `liegtOben` takes the greater number first.
    case Kleiner: return liegtOben(a < b, b, a);
    case KleinerGleich: return liegtOben(a <= b, b, a);
    // Equality breaks whichever way a value moves, so no direction is asked for.
    case Gleich: return a == b ? wahr(a.istOffen() || b.istOffen()) : Wahrheit::Falsch;
    case Ungleich: return a == b ? Wahrheit::Falsch : ungleichErgebnis(a, b);
    case AbweichungUeber10: return weichtAb(a, b, 10);
    case AbweichungUeber5: return weichtAb(a, b, 5);
    case AbweichungUeber2: return weichtAb(a, b, 2);
    case AbweichungUeber1: return weichtAb(a, b, 1);
    default: throw std::runtime_error(unbekannterOperatorText(op));
    }
}

Wahrheit ungleichErgebnis(const QIRRationalNumber& a, const QIRRationalNumber& b)
{
    // Relies on the numbers being different: equal ones would take the second branch as if `a`
    // were greater.
    return a < b ? liegtOben(true, b, a) : liegtOben(true, a, b);
}

bool vergleicheStringWerte(Vergleichsoperator op, std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty()) {
        return false;
    }
    using enum Vergleichsoperator;
    switch (op) {
    case Gleich: return a == b;
    case Ungleich: return a != b;
    case Groesser:
    case GroesserGleich:
    case Kleiner:
    case KleinerGleich:
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case AbweichungUeber10:
    case AbweichungUeber5:
    case AbweichungUeber2:
    case AbweichungUeber1:
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
    default: throw std::runtime_error(unbekannterOperatorText(op) + '\n');
    }
}

std::string unbekannterOperatorText(Vergleichsoperator op)
{
    return "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(static_cast<int>(op)) + '>';
}

} // namespace dravikrules_39_0
