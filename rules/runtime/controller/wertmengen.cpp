/*
 * Tests the values of fields against a set that comes either from the rule's texts or from other
 * fields. `Wertmenge` turns both sides into the same kind of key, so that a lookup compares
 * numbers as numbers. Tests that must hold for all values run through `giltFuerAlleWerte`, those
 * that need one hit through `suche`. When the set comes from other fields it must be filled before
 * the lookup, and the answer about its completeness is joined to the result with `und3`. Filters
 * and empty fields can turn a plain true into true by omission.
 */
#include "rules/runtime/controller/runtime_controller.h"
#include "rules/runtime/controller/vergleichswert.h"
#include "rules/runtime/run/meta_auskunft.h"

#include <algorithm>

namespace dravikrules_39_0 {

/// The values that the fields of one test are compared with. It borrows their texts.
class RuntimeController::Wertmenge {
public:
    // The first template decides for the whole set whether keys are numbers, also for values that
    // later come from other fields. Without templates the keys are texts.
    Wertmenge(const RunState& runState, Templates felder)
        : runState_(runState), numerisch_(!felder.empty() && metaIstZahlFeld(felder.front()->getElement()))
    {}

    Wertmenge(const RunState& runState, Templates felder, const TextMenge& texte) : Wertmenge(runState, felder)
    {
        for (const std::string& text : texte) {
            werte_.insert(vergleichswert(text, numerisch_));
        }
    }

    /// False when the value was there already.
    bool fuegeEin(const Vorkommen& feld) { return werte_.insert(vergleichswert(runState_, feld, numerisch_)).second; }
    // Converts with the same flag as the insertion. A number key and a text key never compare
    // equal, so "1,50" finds "1,5" only if both were read as numbers.
    bool enthaelt(const Vorkommen& feld) const { return werte_.contains(vergleichswert(runState_, feld, numerisch_)); }

private:
    // Held by reference, so the set must not outlive the run state.
    const RunState& runState_;
    bool numerisch_;
    std::set<Vergleichswert> werte_;
};

/// False when the test fails for a filled field or a field cannot be known; by omission when one may be missing.
Wahrheit RuntimeController::giltFuerAlleWerte(const IterationState& z, Templates felder, auto&& test) const
{
    bool ausgelassen = false;
    // Answers true for a field that refutes the test. An empty field does not refute it; it is
    // only noted in `ausgelassen`. The test runs for filled fields only.
    const auto widerlegt = [&](const Vorkommen& feld) {
        const FeldStatus status = getFeldStatus(feld);
        ausgelassen = ausgelassen || status == FeldStatus::Leer;
        return status == FeldStatus::Ausgeschlossen || (status == FeldStatus::Gesetzt && !test(feld));
    };
    for (const RtIdentifierTemplate* feld : felder) {
        TemplateIteration expansion(*feld, z);
        if (expansion.untersachbereichIstBereich() && fehlenUntersachbereiche(*feld)) {
            return Wahrheit::Falsch;
        }
        // `begrenzeEbenen` stands left of the `||` so that it also runs for a filtered template;
        // the expansion it works on is iterated right after.
        if (expansion.begrenzeEbenen(runState_, positionsMaske_) || feld->hatFilter()) {
            ausgelassen = true;
        }
        if (expansion.trifftEines(widerlegt)) {
            return Wahrheit::Falsch;
        }
    }
    // With the fields filled, empty, filled and both tests passed, `ausgelassen` is true and the
    // answer is true by omission. One excluded field instead of the empty one would have given
    // false above.
    return wahr(ausgelassen);
}

/// Answers whether the set is complete.
Wahrheit RuntimeController::sammleWerte(const IterationState& z, Templates felder, Wertmenge& werte) const
{
    // The test always passes, so the answer depends only on the states of the fields. When it is
    // false, the set may hold only part of the values.
    return giltFuerAlleWerte(z, felder, [&](const Vorkommen& feld) {
        werte.fuegeEin(feld);
        return true;
    });
}

Wahrheit RuntimeController::liegtKeinesIn(const IterationState& z, Templates felder, const Wertmenge& werte) const
{
    return giltFuerAlleWerte(z, felder, [&](const Vorkommen& feld) { return !werte.enthaelt(feld); });
}

Wahrheit RuntimeController::liegtEinesIn(const IterationState& z, Templates felder, const Wertmenge& werte) const
{
    // `suche` gets the whole condition here, so the lambda has to pass over unfilled fields
    // itself; in `liegtKeinesIn` the status is checked before the test is called.
    return suche(z, felder, Begrenzung::VollMitExistenzpruefung,
                 [&](const Vorkommen& feld) { return istGesetzt(feld) && werte.enthaelt(feld); });
}

Wahrheit RuntimeController::liegtEinesAusserhalb(const IterationState& z, Templates felder,
                                                 const Wertmenge& werte) const
{
    // Without `istGesetzt` an empty field would count as a value outside the set.
    return suche(z, felder, Begrenzung::Voll,
                 [&](const Vorkommen& feld) { return istGesetzt(feld) && !werte.enthaelt(feld); });
}

Wahrheit RuntimeController::keinWertIn(const IterationState& z, Templates felder, const TextMenge& werte) const
{
    // The temporary set lives until the call returns, and the texts it borrows belong to the
    // caller's `werte`.
    return liegtKeinesIn(z, felder, Wertmenge(runState_, felder, werte));
}

Wahrheit RuntimeController::einWertIn(const IterationState& z, Templates felder, const TextMenge& werte) const
{
    return liegtEinesIn(z, felder, Wertmenge(runState_, felder, werte));
}

Wahrheit RuntimeController::einWertNichtIn(const IterationState& z, Templates felder, const TextMenge& werte) const
{
    return liegtEinesAusserhalb(z, felder, Wertmenge(runState_, felder, werte));
}

Wahrheit RuntimeController::keinWertGleich(const IterationState& z, Templates felder, Templates andere) const
{
    Wertmenge werte(runState_, felder);
    // A missing value on the other side could be the very one that matches, so completeness goes
    // into the result together with the lookup.
    const Wahrheit vollstaendig = sammleWerte(z, andere, werte);
    return und3(vollstaendig, liegtKeinesIn(z, felder, werte));
}

Wahrheit RuntimeController::einWertNichtGleich(const IterationState& z, Templates felder, Templates andere) const
{
    Wertmenge werte(runState_, felder);
    // A value proves to be different only against a complete set; hence the same joining as in
    // `keinWertGleich`.
    const Wahrheit vollstaendig = sammleWerte(z, andere, werte);
    return und3(vollstaendig, liegtEinesAusserhalb(z, felder, werte));
}

Wahrheit RuntimeController::einWertGleich(const IterationState& z, Templates felder, Templates andere) const
{
    // A match stands whatever else is missing or excluded.
    Wertmenge werte(runState_, felder);
    for (const RtIdentifierTemplate* feld : andere) {
        const TemplateIteration expansion = expandiere(z, *feld, Begrenzung::VollMitExistenzpruefung);
        for (TemplateIterator it(expansion); it.hasNext();) {
            if (const Vorkommen& vorkommen = it.next(); istGesetzt(vorkommen)) {
                werte.fuegeEin(vorkommen);
            }
        }
    }
    // A filter on any template of `andere` brings the omission into the result, even if the
    // matching value came from an unfiltered one.
    return und3(wahr(std::ranges::any_of(andere, &RtIdentifierTemplate::hatFilter)), liegtEinesIn(z, felder, werte));
}

Wahrheit RuntimeController::enthaeltDoppelteWerte(const IterationState& z, Templates felder) const
{
    // One set serves all templates, so a value is also a duplicate when it occurs once in each of
    // two different fields. Unfilled fields never enter it, so two empty ones are no duplicates.
    Wertmenge werte(runState_, felder);
    bool gefiltert = false;
    for (const RtIdentifierTemplate* feld : felder) {
        const auto istDoppelt = [&](const Vorkommen& vorkommen) {
            if (!istGesetzt(vorkommen)) {
                return false;
            }
            // Stays true for later templates, because the earlier partner of a duplicate may have
            // come from the filtered one.
            gefiltert = gefiltert || istGefiltert(*feld);
            return !werte.fuegeEin(vorkommen);
        };
        if (trifftEines(z, *feld, Begrenzung::Voll, istDoppelt)) {
            return wahr(gefiltert);
        }
    }
    return Wahrheit::Falsch;
}

Wahrheit RuntimeController::istZahlIn(const IterationState& z, const RtIdentifierTemplate& feld,
                                      const std::set<QIRRationalNumber>& zahlen) const
{
    const QIRRationalNumber wert = getZahl(z, feld);
    // Only a plain true of the comparison counts as a hit, so the answer is never true by
    // omission.
    return alsWahrheit(std::ranges::any_of(zahlen, [&](const QIRRationalNumber& zahl) {
        return vergleicheZahlen(Vergleichsoperator::Gleich, wert, zahl) == Wahrheit::Wahr;
    }));
}

Wahrheit RuntimeController::istZahlNichtIn(const IterationState& z, const RtIdentifierTemplate& feld,
                                           const std::set<QIRRationalNumber>& zahlen) const
{
    const QIRRationalNumber wert = getZahl(z, feld);
    // An undefined number in the set refutes the test whatever the others are; an open one is
    // passed over here and weighs in only at the end. For the value 5, the set {3, 7} gives true,
    // {3, open} true by omission, and {5, open} false.
    const auto widerlegt = [&](const QIRRationalNumber& zahl) {
        return zahl.undefiniert() || (!zahl.istOffen() && zahl == wert);
    };
    if (wert.undefiniert() || wert.istOffen() || std::ranges::any_of(zahlen, widerlegt)) {
        return Wahrheit::Falsch;
    }
    return wahr(std::ranges::any_of(zahlen, &QIRRationalNumber::istOffen));
}

Wahrheit RuntimeController::istTextIn(const IterationState& z, const RtIdentifierTemplate& feld,
                                      const std::set<QIRString>& texte) const
{
    const QIRString wert = getString(z, feld);
    // `hatText()` keeps an empty value from matching an empty entry of the set.
    return alsWahrheit(wert.hatText() && texte.contains(wert));
}

Wahrheit RuntimeController::istTextNichtIn(const IterationState& z, const RtIdentifierTemplate& feld,
                                           const std::set<QIRString>& texte) const
{
    const QIRString wert = getString(z, feld);
    if (!wert.hatText() || texte.contains(wert)) {
        return Wahrheit::Falsch;
    }
    // The first entry without text, in the order of the set, decides: an empty one passes true to
    // `durchAuslassung`, an undefined one false.
    const auto unbekannt = std::ranges::find_if(texte, [](const QIRString& t) { return t.leer() || t.undefiniert(); });
    return unbekannt == texte.end() ? Wahrheit::Wahr : durchAuslassung(!unbekannt->undefiniert());
}

Wahrheit RuntimeController::ersteVierZeichenVerschieden(const IterationState& z, Templates felder) const
{
    std::vector<std::string_view> texte;
    for (const RtIdentifierTemplate* feld : felder) {
        if (const Vorkommen vorkommen = TemplateIteration(*feld, z).erstesIdentifier(); istGesetzt(vorkommen)) {
            texte.push_back(getWertText(vorkommen));
        }
    }
    // Compares the whole second text with the first four bytes of the first: "1234567" and "1234"
    // give false, "1234567" and "1235" true. A shorter first text is taken whole, and fewer than
    // two filled fields give false.
    return alsWahrheit(texte.size() >= 2 && texte[1] != texte[0].substr(0, 4));
}

} // namespace dravikrules_39_0
