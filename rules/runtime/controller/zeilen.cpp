/*
 * Tests the rows of a table and periods of time: whether a row occurs twice, whether a filled row
 * follows an empty one, and whether date ranges overlap. Duplicate rows are searched for once over
 * the whole table; the result stays with the caller, and later calls only look up their own row.
 * The other tests read their fields anew on each call.
 */
#include "rules/runtime/controller/runtime_controller.h"
#include "rules/runtime/controller/vergleichswert.h"
#include "rules/runtime/dates/datum_bereich.h"
#include "rules/runtime/run/meta_auskunft.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

/// One entry for each field of a row; nothing for an empty one.
using Zeilenwerte = std::vector<std::optional<Vergleichswert>>;

/// No entries for a row that cannot be compared: one with an excluded field, or without any value.
Zeilenwerte zeilenwerte(const RuntimeController& controller, const IterationState& z, Templates felder)
{
    // An empty field keeps its place as an entry without value, so that entry i belongs to the
    // same field in every row. The fields "x", empty and "1,50" give three entries, not two.
    Zeilenwerte werte;
    for (const RtIdentifierTemplate* feld : felder) {
        const Vorkommen vorkommen = TemplateIteration(*feld, z).erstesIdentifier();
        switch (controller.getFeldStatus(vorkommen)) {
        case FeldStatus::Ausgeschlossen: return {};
        case FeldStatus::Leer: werte.emplace_back(); break;
        case FeldStatus::Gesetzt:
            werte.emplace_back(
                vergleichswert(controller.getRunState(), vorkommen, metaIstZahlFeld(feld->getElement())));
        }
    }
    // Without this, two blank rows would be equal and count as duplicates.
    return std::ranges::any_of(werte, &Zeilenwerte::value_type::has_value) ? werte : Zeilenwerte();
}

std::map<Indizes, Wahrheit> findeDoppelteZeilen(const RuntimeController& controller, const IndexIteration& zeilen,
                                                Templates felder)
{
    std::map<Indizes, Wahrheit> doppelte;
    std::map<Zeilenwerte, Indizes> gesehen;
    for (IndexIterator it(zeilen); it.hasNext(); it.weiter()) {
        const Indizes& tupel = it.aktuell().getIndizes();
        const Zeilenwerte werte = zeilenwerte(controller, it.aktuell(), felder);
        if (werte.empty()) {
            continue;
        }
        // A repeat marks both itself and the first row with these values. Of three equal rows, row
        // 2 marks 2 and 1, and row 3 marks 3 and 1 again, so all three end up in the map.
        if (const auto [erste, neu] = gesehen.try_emplace(werte, tupel); !neu) {
            // Missing entries compare equal, so rows with the same gaps meet here although the
            // values in the gaps are unknown; such a pair counts by omission. Equal rows have the
            // same gaps, so checking one is enough.
            const bool vollstaendig = std::ranges::all_of(werte, &Zeilenwerte::value_type::has_value);
            doppelte[tupel] = doppelte[erste->second] = vollstaendig ? Wahrheit::Wahr : Wahrheit::WahrDurchAuslassung;
        }
    }
    return doppelte;
}

DatumBereich zeitraum(const RuntimeController& controller, const Vorkommen& feld)
{
    return {controller.getDatumVon(feld).getWert(), controller.getDatumBis(feld).getWert()};
}

} // namespace

Wahrheit RuntimeController::istZeileDoppelt(const IterationState& z, Templates felder,
                                            std::span<const std::size_t> positionen, DoppelteZeilen& bekannt,
                                            int semantischerIndex) const
{
    // Later calls do not look at `felder` or `positionen` again. The caller must keep one
    // `bekannt` for each combination of them and of the indices that stay fixed.
    if (!bekannt.zeilen) {
        // Both bounds start as the current tuple, so a position that is not opened stays fixed.
        // From (1, 3, 2), opening position 1 with a count of 4 gives (1, 1, 1) to (1, 4, maximum),
        // the last position being opened in any case.
        Indizes untergrenzen = z.getIndizes();
        Indizes obergrenzen = z.getIndizes();
        const auto oeffne = [&](std::size_t position, long bis) {
            untergrenzen.at(position) = 1;
            obergrenzen.at(position) = bis;
        };
        for (const std::size_t position : positionen) {
            oeffne(position, runState_.getAnzahl(position));
        }
        // Comes after the loop so that the maximum holds for the last position even if
        // `positionen` names it too. The tuple needs at least one index.
        oeffne(untergrenzen.size() - 1, getMaxIndex());
        const IndexIteration zeilen(untergrenzen, obergrenzen, runState_.getIndexBaum(), semantischerIndex);
        bekannt.zeilen = findeDoppelteZeilen(*this, zeilen, felder);
    }
    // A row that is not in the map is either unique or could not be compared.
    const auto zeile = bekannt.zeilen->find(z.getIndizes());
    return zeile == bekannt.zeilen->end() ? Wahrheit::Falsch : zeile->second;
}

Wahrheit RuntimeController::zeilenNichtAufsteigend(const IterationState& z, Templates felder) const
{
    if (logger_.isDebugEnabled()) {
        logger_.debug("zeilenNichtAufsteigend");
    }
    const long zeile = z.getIndex(2);
    // The first row has no predecessor, and a row without values cannot follow wrongly.
    if (zeile == 1 || istEinesGesetzt(z, felder) == Wahrheit::Falsch) {
        return Wahrheit::Falsch;
    }
    // Only the row directly before counts, and all its fields must be empty: a filled row 3 after
    // a blank row 2 is reported, whatever row 1 holds.
    const IterationState vorige({z.getIndex(0), z.getIndex(1), zeile - 1});
    return durchAuslassung(std::ranges::all_of(felder, [&](const RtIdentifierTemplate* feld) {
        return istLeer(TemplateIteration(*feld, vorige).erstesIdentifier());
    }));
}

Wahrheit RuntimeController::ueberschneidenSichZeitraeume(const IterationState& z, Templates felder) const
{
    // The ranges so far are disjoint, so a new one can overlap some only if it overlaps a neighbour.
    std::map<DatumZeit, DatumBereich> nachAnfang;
    const auto ueberschneidet = [&](const Vorkommen& feld) {
        if (!istGesetzt(feld)) {
            return false;
        }
        const DatumBereich bereich = zeitraum(*this, feld);
        // An invalid range must stay out of the map, as the check of the neighbours relies on
        // ordered, disjoint ranges.
        if (!bereich.istGueltig()) {
            return false;
        }
        const auto [eintrag, neu] = nachAnfang.try_emplace(getDatumVon(feld).getWert(), bereich);
        // An equal start is already an overlap. Otherwise, with 1 to 10 and 20 to 30 known, a new
        // range 8 to 12 is found through its predecessor. The tests against `begin()` and `end()`
        // must come before `std::prev` and the access to the successor.
        return !neu || (eintrag != nachAnfang.begin() && bereich.ueberschneidet(std::prev(eintrag)->second)) ||
               (std::next(eintrag) != nachAnfang.end() && bereich.ueberschneidet(std::next(eintrag)->second));
    };

    bool gefiltert = false;
    for (const RtIdentifierTemplate* feld : felder) {
        // Set before the search and kept for later templates, since the other range of the pair
        // may come from an earlier, filtered one.
        gefiltert = gefiltert || feld->hatFilter();
        if (expandiere(z, *feld, Begrenzung::Voll).trifftEines(ueberschneidet)) {
            return wahr(gefiltert);
        }
    }
    return Wahrheit::Falsch;
}

Wahrheit RuntimeController::ueberschneidetZeitraum(const IterationState& z, Templates felder, Templates andere) const
{
    if (felder.empty()) {
        return Wahrheit::Falsch;
    }
    // Only the first occurrence of the first template serves as the reference; further entries of
    // `felder` are not read.
    const Vorkommen erstes = TemplateIteration(*felder.front(), z).erstesIdentifier();
    if (!istGesetzt(erstes)) {
        return Wahrheit::Falsch;
    }
    const DatumBereich bereich = zeitraum(*this, erstes);
    const auto ueberschneidet = [&](const Vorkommen& feld) {
        return istGesetzt(feld) && zeitraum(*this, feld).ueberschneidet(bereich);
    };
    for (const RtIdentifierTemplate* feld : andere) {
        if (expandiere(z, *feld, Begrenzung::VollMitExistenzpruefung).trifftEines(ueberschneidet)) {
            // Each candidate is compared with the reference alone, so only the filter of its own
            // template matters.
            return wahr(feld->hatFilter());
        }
    }
    return Wahrheit::Falsch;
}

} // namespace dravikrules_39_0
