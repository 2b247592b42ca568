/*
 * Keeps pairs of internal and external numbers in both directions, in one global assignment and,
 * in keyed mode, also in one per section occurrence. `registriereIndexwert` has to fill them
 * before the translations are asked. The inward translation can still add a number, the outward
 * one only reads. A single counter serves all the assignments, so a newly issued internal number
 * is unique across them.
 */
#include "rules/runtime/run/untersachbereich_tabelle.h"

#include "rules/runtime/run/meta_auskunft.h"
#include "rules/runtime/values/strings.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace dravikrules_39_0 {
namespace {

// Both translations hand these values back before they look anything up.
bool istCode(int untersachbereich)
{
    return untersachbereich == IndexBeliebig || untersachbereich == KeinUntersachbereich;
}

std::optional<int> finde(const std::map<int, int>& tabelle, int nummer)
{
    const auto eintrag = tabelle.find(nummer);
    return eintrag == tabelle.end() ? std::nullopt : std::optional(eintrag->second);
}

} // namespace

void UntersachbereichTabelle::Zuordnung::verknuepfe(int intern, int externe)
{
    internNachExtern[intern] = externe;
    externNachIntern[externe] = intern;
}

std::optional<int> UntersachbereichTabelle::Zuordnung::findeIntern(int externe) const
{
    return finde(externNachIntern, externe);
}

std::optional<int> UntersachbereichTabelle::Zuordnung::findeExtern(int intern) const
{
    return finde(internNachExtern, intern);
}

bool UntersachbereichTabelle::istUSBIndexFeld(const ElementInfo& element)
{
    // Compares addresses: the element must be the very object that its section points to, not an
    // equal copy.
    return element.abschnitt != nullptr && element.abschnitt->usbIndexFeld == &element;
}

void UntersachbereichTabelle::registriereIndexwert(const Vorkommen& vorkommen, std::string_view wert)
{
    if (!schluesselModus_) {
        // Here `wert` plays no part. Internal numbers follow the order in which the sender's
        // numbers first turn up.
        holeNummer(global_, vorkommen.getUntersachbereich());
        return;
    }
    if (!istUSBIndexFeld(*vorkommen.element)) {
        return;
    }
    const std::optional<int> indexwert = alsGanzzahl(wert);
    if (!indexwert) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
    }
    // The index value gets the global number, and the section links that to its own. If section A
    // calls index value 7 its number 3 and section B calls it 5, then 7 becomes 1, and both A's 3
    // and B's 5 translate to 1.
    const int intern = holeNummer(global_, *indexwert);
    Zuordnung& abschnitt = jeAbschnitt_[schluessel(vorkommen)];
    // The same index value came before in this occurrence. The first link stays.
    if (abschnitt.findeExtern(intern)) {
        konflikt_ = true;
    } else {
        abschnitt.verknuepfe(intern, vorkommen.getUntersachbereich());
    }
}

int UntersachbereichTabelle::interneNummer(const Vorkommen& vorkommen)
{
    const int externe = vorkommen.getUntersachbereich();
    // An element without Untersachbereiche keeps its number, whatever it is.
    if (istCode(externe) || vorkommen.element->maxUSB == KeinUntersachbereich) {
        return externe;
    }
    const auto [name, index] = schluessel(vorkommen);
    // An open first index is taken to mean the first occurrence of the section.
    return interneNummerFuer({name, index == IndexBeliebig ? 1 : index}, externe);
}

int UntersachbereichTabelle::interneNummerFuer(const Schluessel& ort, int externe)
{
    if (!schluesselModus_) {
        return holeNummer(global_, externe);
    }
    Zuordnung& abschnitt = jeAbschnitt_[ort];
    // Must be tested before `holeNummer`, which adds the missing number and would hide that no
    // index field had registered it. Once set, the flag stays.
    konflikt_ = konflikt_ || !abschnitt.findeIntern(externe);
    return holeNummer(abschnitt, externe);
}

int UntersachbereichTabelle::externeNummer(const Vorkommen& vorkommen) const
{
    const int intern = vorkommen.getUntersachbereich();
    if (istCode(intern)) {
        return intern;
    }
    if (!schluesselModus_) {
        return global_.findeExtern(intern).value_or(1);
    }
    const auto abschnitt = jeAbschnitt_.find(schluessel(vorkommen));
    return abschnitt == jeAbschnitt_.end() ? 1 : abschnitt->second.findeExtern(intern).value_or(1);
}

// The key holds only a view of the name, so the text behind it must outlive `jeAbschnitt_`. A
// tuple without any index makes `at` throw `std::out_of_range`.
UntersachbereichTabelle::Schluessel UntersachbereichTabelle::schluessel(const Vorkommen& vorkommen)
{
    return {erstesPfadSegment(vorkommen.element->pfad), vorkommen.tupel.at(1)};
}

int UntersachbereichTabelle::holeNummer(Zuordnung& zuordnung, int externe)
{
    if (const auto intern = zuordnung.findeIntern(externe)) {
        return *intern;
    }
    // Counts up first, so the first number is 1.
    zuordnung.verknuepfe(++zaehler_, externe);
    return zaehler_;
}

} // namespace dravikrules_39_0
