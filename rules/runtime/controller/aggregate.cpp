/*
 * Computes the sums, extremes and counts that rules take over sets of fields, together with flags
 * for whether the true result could be greater or smaller. Each method expands the field templates
 * at the given state, visits the occurrences, and gives up with the undefined number at the first
 * one it cannot use. Sum, maximum and minimum share one path, in which a combiner folds the values
 * while an accumulator records what was missing. The counting methods compare what they found with
 * what was possible, or note empty fields, to decide whether the count is open upwards. Filters
 * open a result to both sides, in the counts only when something was counted.
 */
#include "rules/runtime/controller/runtime_controller.h"
#include "rules/runtime/run/meta_auskunft.h"
#include "rules/runtime/values/combiner.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

using namespace BedingungsOperatorHelper;

// The early result of every method here: one occurrence that cannot be evaluated discards whatever
// was gathered before it.
constexpr QIRRationalNumber Undefiniert = QIRRationalNumber::undefinierteZahl();

/// A filter may have left out anything, so the true value may lie on either side.
QIRRationalNumber beidseitigOffen(RationalNumber wert)
{
    return QIRRationalNumber(wert, false, true, true);
}

// Missing occurrences can only raise a count, so without a filter the number is never open
// downwards. A filtered count of 2 may be 1 or 3, and is open both ways whatever
// `kannGroesserSein` says.
QIRRationalNumber zaehlung(long anzahl, bool kannGroesserSein, bool gefiltert = false)
{
    return gefiltert ? beidseitigOffen(anzahl) : QIRRationalNumber(anzahl, false, kannGroesserSein);
}

/// Folds values, and keeps track of what the missing ones could change.
class Aggregat {
public:
    // Only a reference is kept, so the combiner has to outlive the accumulator. The temporaries
    // made by `summe`, `maxWert` and `minWert` do, as they last until `aggregiere` has returned.
    explicit Aggregat(const Combiner& combiner) : combiner_(combiner) {}

    void nimm(RationalNumber wert)
    {
        // `leer_` is passed on before it is cleared, which tells the combiner that the first value
        // has no predecessor and that `wert_` is still only the initial number.
        wert_ = combiner_.kombiniere(wert_, QIRRationalNumber(wert), leer_);
        leer_ = false;
    }

    // Leaves the folded value as it is and only widens the flags. Both flags stick: later values
    // cannot take back that something was missing.
    void vermisse(const ElementInfo& feld)
    {
        unvollstaendig_ = true;
        // Whether a missing value could lower the result depends on the kind of aggregate and on
        // whether this field may be negative, so it is asked per field and collected.
        verkleinerbar_ = verkleinerbar_ || combiner_.kannFehlendesVerkleinern(metaKannNegativSein(feld));
    }

    QIRRationalNumber getErgebnis() const
    {
        if (!unvollstaendig_) {
            return wert_;
        }
        // If values were missed and none was taken, the number says nothing yet and is open on
        // both sides. Otherwise the combiner decides about upwards, and the missed fields about
        // downwards.
        return QIRRationalNumber(wert_.getWert(), false, leer_ || combiner_.kannFehlendesVergroessern(),
                                 leer_ || verkleinerbar_);
    }

private:
    const Combiner& combiner_;
    QIRRationalNumber wert_;
    bool leer_ = true;
    bool unvollstaendig_ = false;
    bool verkleinerbar_ = false;
};

} // namespace

QIRRationalNumber RuntimeController::summe(const IterationState& z, Templates felder) const
{
    return aggregiere(z, felder, SummeCombiner());
}

QIRRationalNumber RuntimeController::maxWert(const IterationState& z, Templates felder) const
{
    return aggregiere(z, felder, MaxWertCombiner());
}

QIRRationalNumber RuntimeController::minWert(const IterationState& z, Templates felder) const
{
    return aggregiere(z, felder, MinWertCombiner());
}

// Returns the undefined number as soon as one template fails. Both lambdas answer true for "carry
// on", and both feed the same accumulator, so the fold runs across all templates.
QIRRationalNumber RuntimeController::aggregiere(const IterationState& z, Templates felder,
                                                const Combiner& combiner) const
{
    Aggregat aggregat(combiner);
    const auto nimm = [&](const Vorkommen& feld) {
        // Comes before the value is read, because a field that cannot be evaluated must end the
        // aggregate, whereas one without a number merely leaves it incomplete.
        if (!istAuswertbar(feld)) {
            return false;
        }
        if (const std::optional<RationalNumber> zahl = runState_.getZahl(feld)) {
            aggregat.nimm(*zahl);
        } else {
            aggregat.vermisse(*feld.element);
        }
        return true;
    };
    const auto nimmAlle = [&](const RtIdentifierTemplate& feld) {
        TemplateIteration expansion(feld, z);
        // Level 0 is the Untersachbereich. The upper bound is cut to the number the run has, and
        // the result tells whether that took anything away.
        const bool wenigerUntersachbereiche = expansion.begrenzeObergrenze(0, runState_.getAnzahl(0));
        if (wenigerUntersachbereiche && fehlenUntersachbereiche(feld)) {
            return false;
        }
        // The mask call has to stay on the left: the other way round, a reduced Untersachbereich
        // count would short-circuit it and the expansion would not be narrowed.
        if (expansion.begrenzeMitMaske(runState_, positionsMaske_) || wenigerUntersachbereiche) {
            // Occurrences that were cut off never reach `nimm`, so a single miss is recorded for
            // all of them together.
            aggregat.vermisse(feld.getElement());
        }
        // The search stops at the first occurrence that `nimm` refuses, so finding none means that
        // all were taken.
        return !expansion.trifftEines(std::not_fn(nimm));
    };

    bool gefiltert = false;
    for (const RtIdentifierTemplate* feld : felder) {
        // A template with a fixed occurrence needs no expansion, and so skips the bounds and the
        // mask as well.
        const Vorkommen* fest = feld->getFestesVorkommen();
        if (!(fest != nullptr ? nimm(*fest) : nimmAlle(*feld))) {
            return Undefiniert;
        }
        gefiltert = gefiltert || feld->hatFilter();
    }
    // A filter replaces the accumulator's flags but keeps its value: a sum of 7 stays 7, open on
    // both sides, even if no field was missing.
    return gefiltert ? beidseitigOffen(aggregat.getErgebnis().getWert()) : aggregat.getErgebnis();
}

QIRRationalNumber RuntimeController::summeDerProdukte(const IterationState& z, Templates felder) const
{
    // `front()` and `back()` below need at least one expansion.
    if (felder.empty()) {
        return {};
    }
    bool unsicher = false;
    std::vector<TemplateIteration> expansionen;
    for (const RtIdentifierTemplate* feld : felder) {
        const bool gesenkt = expansionen.emplace_back(*feld, z).begrenzeMitMaske(runState_, positionsMaske_);
        unsicher = unsicher || gesenkt || feld->hatFilter();
    }

    QIRRationalNumber ergebnis;
    // Walks the first and the last expansion in step and stops with the shorter one. Values 2, 3
    // and 4, 5 give 2 * 4 + 3 * 5 = 23. The iterators are created only now, since growing the
    // vector could have moved the expansions.
    for (TemplateIterator links(expansionen.front()), rechts(expansionen.back());
         links.hasNext() && rechts.hasNext();) {
        const Vorkommen& a = links.next();
        const Vorkommen& b = rechts.next();
        if (!istAuswertbar(a) || !istAuswertbar(b)) {
            return Undefiniert;
        }
        ergebnis = ergebnis + getZahlOhneAuswertbarkeit(a) * getZahlOhneAuswertbarkeit(b);
    }
    return unsicher ? beidseitigOffen(ergebnis.getWert()) : ergebnis;
}

QIRRationalNumber RuntimeController::anzahlGesetzt(const IterationState& z, Templates felder) const
{
    long anzahl = 0;
    bool unvollstaendig = false;
    bool gefiltert = false;
    for (const RtIdentifierTemplate* feld : felder) {
        TemplateIteration expansion(*feld, z);
        if ((expansion.untersachbereichIstBereich() && runState_.istTeilUSB()) ||
            (istTeillauf() && expansion.istImTeillaufAusgeschlossen(runState_, namenNichtEindeutig_))) {
            return Undefiniert;
        }
        // Has to be taken before the expansion is narrowed. With 5 possible occurrences, 3 left by
        // the mask and 2 of them filled, the result is 2 and may be greater, because 2 < 5.
        const long moeglich = expansion.anzahlZustaende();
        expansion.begrenzeMitMaske(runState_, positionsMaske_);
        expansion.setzeExistenzpruefung(runState_.getIndexBaum());

        long gesetzt = 0;
        // Counts as a side effect. It answers true only for an excluded field, which ends the walk
        // and makes the count undefined.
        const auto zaehle = [&](const Vorkommen& vorkommen) {
            const FeldStatus status = getGenauenStatus(vorkommen);
            gesetzt += status == FeldStatus::Gesetzt ? 1 : 0;
            return status == FeldStatus::Ausgeschlossen;
        };
        if (expansion.trifftEines(zaehle)) {
            return Undefiniert;
        }
        anzahl += gesetzt;
        unvollstaendig = unvollstaendig || gesetzt < moeglich;
        // A filter matters only if something was counted, as a count of 0 cannot become smaller.
        gefiltert = gefiltert || (gesetzt > 0 && feld->hatFilter());
    }
    return zaehlung(anzahl, unvollstaendig, gefiltert);
}

QIRRationalNumber RuntimeController::anzahlGleich(std::string_view text, const QIRRationalNumber& zahl,
                                                  const IterationState& z, Templates felder, bool numerisch) const
{
    // Only one of `text` and `zahl` is looked at, depending on `numerisch`; the two callers below
    // pass an empty value for the other.
    const auto istGleich = [&](const Vorkommen& feld) {
        return numerisch ? getZahlFuerIdentifier(feld) == zahl : getWertText(feld) == text;
    };
    long anzahl = 0;
    bool unvollstaendig = false;
    bool gefiltert = false;
    for (const RtIdentifierTemplate* feld : felder) {
        TemplateIteration expansion(*feld, z);
        if (expansion.untersachbereichIstBereich() && runState_.istTeilUSB()) {
            return Undefiniert;
        }
        if (expansion.begrenzeMitMaske(runState_, positionsMaske_) || feld->hatFilter()) {
            unvollstaendig = true;
        }
        const auto zaehle = [&](const Vorkommen& vorkommen) {
            const FeldStatus status = getFeldStatus(vorkommen);
            // An empty field might still get the wanted value, but a filled one with another value
            // cannot. Counting 3 among 3, 3, 4 and an empty field gives 2, which may be greater.
            unvollstaendig = unvollstaendig || status == FeldStatus::Leer;
            if (status == FeldStatus::Gesetzt && istGleich(vorkommen)) {
                ++anzahl;
                gefiltert = gefiltert || feld->hatFilter();
            }
            return status == FeldStatus::Ausgeschlossen;
        };
        if (expansion.trifftEines(zaehle)) {
            return Undefiniert;
        }
    }
    return zaehlung(anzahl, unvollstaendig, gefiltert);
}

QIRRationalNumber RuntimeController::anzahlGleichText(std::string_view text, const IterationState& z,
                                                      Templates felder) const
{
    return anzahlGleich(text, {}, z, felder, false);
}

QIRRationalNumber RuntimeController::anzahlGleichZahl(const QIRRationalNumber& zahl, const IterationState& z,
                                                      Templates felder) const
{
    return anzahlGleich({}, zahl, z, felder, true);
}

// Counts groups, not fields: a group counts once, at its first filled field.
QIRRationalNumber RuntimeController::anzahlGruppenGesetzt(const IterationState& z,
                                                          const GruppenTemplates& gruppen) const
{
    long anzahl = 0;
    bool unvollstaendig = false;
    for (const auto& [gruppe, felder] : gruppen) {
        NestedTemplateIteration iteration(gruppe, felder, z);
        if (istTeillauf() && iteration.istImTeillaufAusgeschlossen(runState_, false)) {
            return Undefiniert;
        }
        const long moeglich = iteration.anzahlZustaende();
        iteration.begrenze(runState_, positionsMaske_);

        long gesetzt = 0;
        while (const Vorkommen* feld = iteration.next()) {
            const FeldStatus status = getFeldStatus(*feld);
            if (status == FeldStatus::Ausgeschlossen) {
                return Undefiniert;
            }
            if (status == FeldStatus::Gesetzt) {
                ++gesetzt;
                // Moves on to the next group, so the remaining fields of this one are not
                // examined, not even for being excluded.
                iteration.weiterAussen();
            }
        }
        anzahl += gesetzt;
        unvollstaendig = unvollstaendig || gesetzt < moeglich;
    }
    return zaehlung(anzahl, unvollstaendig);
}

QIRRationalNumber RuntimeController::hoechsterGesetzterIndex(const IterationState& z, Templates felder) const
{
    long gesetzt = 0;
    long erreichbar = 0;
    const auto merke = [&](const Vorkommen& feld) {
        const FeldStatus status = getFeldStatus(feld);
        erreichbar = std::max(erreichbar, feld.tupel.back());
        if (status == FeldStatus::Gesetzt) {
            gesetzt = std::max(gesetzt, feld.tupel.back());
        }
        return status == FeldStatus::Ausgeschlossen;
    };
    for (const RtIdentifierTemplate* feld : felder) {
        if (TemplateIteration(*feld, z).trifftEines(merke)) {
            return Undefiniert;
        }
    }
    return zaehlung(gesetzt, gesetzt < erreichbar);
}

} // namespace dravikrules_39_0
