/*
 * Carries out a single rule: `pruefe` makes it the current one, times it and evaluates its
 * condition once or row by row, and `pruefeZeile` reports what is not false. Whether rows are
 * walked depends on the container that holds the rule. That also selects one of two template sets,
 * which `Vorlagen` builds once for all rules to share.
 */
#include "forms/t93_2021/regelpruefung.h"

#include "rules/runtime/controller/main_validator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;

enum class Zeilen { Alle, Diese };

// One template per field, in the order of the model. For maxima of 1 and 50, `Alle` gives the
// ranges 1 to 1 and 1 to 50, while `Diese` replaces the second by the index of the current row.
FeldTemplates baueTemplates(const Formmodell& modell, Zeilen zeilen)
{
    FeldTemplates templates;
    templates.reserve(modell.getFelder().size());
    for (const FeldInfo& feld : modell.getFelder()) {
        RtIdentifierTemplateBuilder builder(modell);
        builder.setElement(feld).setUntersachbereich(KeinUntersachbereich);
        for (const long maxIndex : feld.maxIndices) {
            if (maxIndex > 1 && zeilen == Zeilen::Diese) {
                builder.addIndex(IndexAusZustand);
            } else {
                builder.addIndexBereich(1, maxIndex);
            }
        }
        templates.push_back(builder.build());
    }
    return templates;
}

// The tuple starts with the `Untersachbereich`, followed by a 1 per level, so level n stands at
// position n + 1.
IterationState erstesVorkommen(const FeldInfo& feld)
{
    Indizes tupel(1 + feld.maxIndices.size(), 1);
    tupel.front() = KeinUntersachbereich;
    return IterationState(std::move(tupel));
}

} // namespace

Vorlagen::Vorlagen(const Formmodell& modell)
    : alleZeilen(baueTemplates(modell, Zeilen::Alle)), dieseZeile(baueTemplates(modell, Zeilen::Diese))
{}

// Members are initialised in the order of their declaration: `container_` must precede `jeZeile_`,
// and that `templates_`. Only the innermost level decides whether the rule goes row by row.
Regelpruefung::Regelpruefung(const Formmodell& modell, const Vorlagen& vorlagen, const Regel& regel,
                             Bedingung bedingung)
    : regel_(regel), bedingung_(bedingung), name_(letztesSegment(regel.pfad)),
      container_(*modell.findeContainer(elternPfad(regel.pfad))), feld_(modell.getFelder()[nummer(regel.feld)]),
      jeZeile_(container_.maxIndices.back() > 1), templates_(jeZeile_ ? vorlagen.dieseZeile : vorlagen.alleZeilen),
      ersteZeile_(erstesVorkommen(feld_))
{}

// The guard encloses the whole walk over the rows: the first exception ends it, and the finding
// carries the state passed in here, not that of the row that threw.
void Regelpruefung::meldeAusnahmen(MainValidatorController& controller, const IterationState& zustand,
                                   const auto& pruefung) const
{
    try {
        pruefung();
    } catch (const std::runtime_error& ausnahme) {
        controller.meldeAusnahme(feld_.uniqueName, zustand, regel_.nummer, ausnahme);
    }
}

void Regelpruefung::pruefe(MainValidatorController& controller, IndexSpan indizes) const
{
    const auto start = controller.starteRegelZeitmessung();
    controller.setzeAktuelleRegel(regel_.pfad, regel_.art);
    if (jeZeile_) {
        pruefeZeilen(controller, indizes);
    } else {
        // Without rows to walk, `indizes` does not affect the evaluation; it only supplies the
        // index for the time measurement.
        meldeAusnahmen(controller, ersteZeile_, [&] { pruefeZeile(controller, ersteZeile_); });
    }
    controller.beendeRegelZeitmessung(name_, indizes.front(), start);
}

void Regelpruefung::pruefeZeilen(MainValidatorController& controller, IndexSpan indizes) const
{
    const std::size_t ebene = container_.maxIndices.size() - 1;
    Indizes letzteZeile = ersteZeile_.getIndizes();
    // The last row is the smaller of the controller's count and the permitted maximum: with a
    // maximum of 50, a count of 3 gives 3 and a count of 70 gives 50. Outer levels stay at 1.
    letzteZeile[1 + ebene] = std::min(controller.getAnzahlIndizes(ebene), container_.maxIndices.back());

    IndexIteration zeilen(ersteZeile_.getIndizes(), letzteZeile, controller.getRunState().getIndexBaum());
    // If the restriction leaves no row, the condition is not evaluated at all.
    if (!zeilen.beschraenkeAuf(indizes)) {
        return;
    }
    meldeAusnahmen(controller, zeilen.ersterZustand(), [&] {
        for (IndexIterator it = zeilen.createIterator(); it.hasNext(); it.weiter()) {
            pruefeZeile(controller, it.aktuell());
        }
    });
}

void Regelpruefung::pruefeZeile(MainValidatorController& controller, const IterationState& zustand) const
{
    const Wahrheit verletzt = bedingung_(Zeile(controller, zustand, templates_, regel_));
    // An answer that is not definitely false is reported too, and `alsKategorie` carries the
    // difference into the finding. It is attached to the rule's own field, whichever fields the
    // condition has read.
    if (verletzt != Wahrheit::Falsch) {
        controller.fuegeMeldungEin(feld_.uniqueName, zustand, regel_.nummer, alsKategorie(verletzt), regel_.text);
    }
}

} // namespace zaro_t93_2021
