/*
 * Answers which of a set of fields are filled or empty, and whether a filled field fits a type.
 * Most questions become a search for one deciding occurrence, with "all" phrased as "no
 * counterexample". The search is narrowed only as far as the question allows, and the answer
 * separates plain truth from truth that rests on omitted or filtered fields.
 */
#include "rules/meta/formats/format_vordefiniert.h"
#include "rules/runtime/controller/runtime_controller.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

constexpr int KeineLaengengrenze = -1;

} // namespace

Wahrheit RuntimeController::sindAlleGesetzt(const IterationState& z, Templates felder) const
{
    // Looks for a field that is not filled; finding one, with whatever certainty, makes the answer
    // false. The search is not narrowed, so occurrences outside the mask count as well.
    if (suche(z, felder, Begrenzung::Keine, [this](const Vorkommen& feld) { return !istGesetzt(feld); }) !=
        Wahrheit::Falsch) {
        return Wahrheit::Falsch;
    }
    // A filter may have hidden an unfilled field, which weakens the result to true by omission.
    return wahr(std::ranges::any_of(felder, [](const RtIdentifierTemplate* feld) { return istGefiltert(*feld); }));
}

Wahrheit RuntimeController::sindAlleLeer(const IterationState& z, Templates felder) const
{
    const Wahrheit nichtLeer =
        suche(z, felder, Begrenzung::MitMaske, [this](const Vorkommen& feld) { return !istLeer(feld); });
    return durchAuslassung(nichtLeer == Wahrheit::Falsch);
}

Wahrheit RuntimeController::istEinesGesetzt(const IterationState& z, Templates felder) const
{
    // Occurrences that do not exist cannot be filled, so they may be skipped here. `istEinesLeer`
    // must not do that, since they are what it looks for.
    return suche(z, felder, Begrenzung::VollMitExistenzpruefung,
                 [this](const Vorkommen& feld) { return istGesetzt(feld); });
}

Wahrheit RuntimeController::istEinesLeer(const IterationState& z, Templates felder) const
{
    const Wahrheit leer = suche(z, felder, Begrenzung::Keine, [this](const Vorkommen& feld) { return istLeer(feld); });
    return durchAuslassung(leer != Wahrheit::Falsch);
}

Wahrheit RuntimeController::sindTeilweiseGesetzt(const IterationState& z, Templates felder) const
{
    bool gesetzt = false;
    bool leer = false;
    // The search result is ignored; the two flags carry the answer across all templates. Returning
    // true merely ends the walk once both kinds were seen.
    suche(z, felder, Begrenzung::Keine, [&](const Vorkommen& feld) {
        const FeldStatus status = getGenauenStatus(feld);
        gesetzt = gesetzt || status == FeldStatus::Gesetzt;
        leer = leer || status == FeldStatus::Leer;
        return gesetzt && leer;
    });
    return durchAuslassung(gesetzt && leer);
}

Wahrheit RuntimeController::sindMehrereGesetzt(const IterationState& z, Templates felder) const
{
    // Counts across templates, so one filled field in each of two templates is enough.
    int anzahl = 0;
    bool gefiltert = false;
    for (const RtIdentifierTemplate* feld : felder) {
        const auto istDasZweite = [&](const Vorkommen& vorkommen) {
            if (istGesetzt(vorkommen)) {
                ++anzahl;
                // Only templates that supplied a filled field matter; a filter on one that
                // contributed nothing leaves the answer plainly true.
                gefiltert = gefiltert || istGefiltert(*feld);
            }
            return anzahl > 1;
        };
        if (trifftEines(z, *feld, Begrenzung::Voll, istDasZweite)) {
            return wahr(gefiltert);
        }
    }
    return Wahrheit::Falsch;
}

Wahrheit RuntimeController::istNichtGenauEinesGesetzt(const IterationState& z, Templates felder) const
{
    // Nothing filled is true by omission. Otherwise only a second filled field makes it true, so
    // exactly one gives false.
    return sindAlleLeer(z, felder) == Wahrheit::Falsch ? sindMehrereGesetzt(z, felder) : Wahrheit::WahrDurchAuslassung;
}

Wahrheit RuntimeController::istGueltigerTyp(const IterationState& z, const RtIdentifierTemplate& feld,
                                            std::string_view typ) const
{
    // An unfilled field yields no value, which equals neither true nor false. It is thus neither
    // of valid nor of invalid type, and the two methods are not each other's negation.
    return alsWahrheit(passtZumTyp(getIdentifier(z, feld), typ) == true);
}

Wahrheit RuntimeController::istUngueltigerTyp(const IterationState& z, const RtIdentifierTemplate& feld,
                                              std::string_view typ) const
{
    return alsWahrheit(passtZumTyp(getIdentifier(z, feld), typ) == false);
}

/// Nothing unless the field is filled.
std::optional<bool> RuntimeController::passtZumTyp(const Vorkommen& feld, std::string_view typ) const
{
    if (!istGesetzt(feld)) {
        return std::nullopt;
    }
    const FormatDefinitionVordefiniert format(KeineLaengengrenze, KeineLaengengrenze, typ);
    return format.pruefe(runState_.getWert(feld), runState_.getModus().defdatenSteuernummer) == PruefErgebnis::Gueltig;
}

} // namespace dravikrules_39_0
