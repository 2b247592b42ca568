/*
 * Answers what a rule's condition asks by turning fields into the templates of the engine and
 * passing them to the RuntimeController. Lists of fields go through templatesVon, single ones
 * through templateVon; parts of a text and the ends of a period need the occurrence from
 * vorkommenVon first. The state zustand_ decides which row is read, but the container tests,
 * tagImSteuerjahr and aktuellesJahr do without it.
 */
#include "forms/t93_2021/zeile.h"

#include "rules/runtime/controller/runtime_controller.h"

#include <array>
#include <cassert>

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;

/// The templates of one test, on the stack.
class TemplateListe {
public:
    // The array has room for AnzahlFelder entries, which a list that names no field twice cannot
    // exceed.
    void add(const RtIdentifierTemplate& feld) { felder_[anzahl_++] = &feld; }
    // The view points into this list, so the list must outlive it. The callers below pass a
    // temporary, which lives until the controller's call has returned.
    operator Templates() const { return {felder_.data(), anzahl_}; }

private:
    std::array<const RtIdentifierTemplate*, AnzahlFelder> felder_;
    std::size_t anzahl_ = 0;
};

} // namespace

const RtIdentifierTemplate& Zeile::templateVon(Feld feld) const
{
    // With NDEBUG this test is gone, and a field that the rule's references lack is read all the
    // same.
    assert(regel_.getReferenzen().contains(feld) && "The rule table lacks a field that the condition reads.");
    return templates_[nummer(feld)];
}

// The return type is deduced because the header cannot name TemplateListe. The definition must
// therefore stand before the first use.
auto Zeile::templatesVon(const Felder& felder) const
{
    TemplateListe liste;
    for (const Feld feld : felder) {
        liste.add(templateVon(feld));
    }
    return liste;
}

Vorkommen Zeile::vorkommenVon(Feld feld) const
{
    return RuntimeController::getIdentifier(zustand_, templateVon(feld));
}

Wahrheit Zeile::sindAlleGesetzt(const Felder& felder) const
{
    return controller_.sindAlleGesetzt(zustand_, templatesVon(felder));
}

Wahrheit Zeile::sindAlleLeer(const Felder& felder) const
{
    return controller_.sindAlleLeer(zustand_, templatesVon(felder));
}

Wahrheit Zeile::istEinesGesetzt(const Felder& felder) const
{
    return controller_.istEinesGesetzt(zustand_, templatesVon(felder));
}

Wahrheit Zeile::istEinesLeer(const Felder& felder) const
{
    return controller_.istEinesLeer(zustand_, templatesVon(felder));
}

Wahrheit Zeile::sindTeilweiseGesetzt(const Felder& felder) const
{
    return controller_.sindTeilweiseGesetzt(zustand_, templatesVon(felder));
}

Wahrheit Zeile::sindMehrereGesetzt(const Felder& felder) const
{
    return controller_.sindMehrereGesetzt(zustand_, templatesVon(felder));
}

Wahrheit Zeile::existiertContainer(std::string_view abschnitt) const
{
    return controller_.existiertContainerOhneState(abschnitt, 1, KeinUntersachbereich);
}

Wahrheit Zeile::existiertContainerNicht(std::string_view abschnitt) const
{
    return controller_.existiertContainerNichtOhneState(abschnitt, 1, KeinUntersachbereich);
}

Zahl Zeile::zahl(Feld feld) const
{
    return Zahl(controller_.getZahl(zustand_, templateVon(feld)));
}

Zahl Zeile::summe(const Felder& felder) const
{
    return Zahl(controller_.summe(zustand_, templatesVon(felder)));
}

Zahl Zeile::anfangsziffern(Feld feld, std::size_t anzahl) const
{
    return Zahl(controller_.getZifferZahl(vorkommenVon(feld), 0, anzahl));
}

Text Zeile::text(Feld feld) const
{
    return Text(controller_.getString(zustand_, templateVon(feld)));
}

Text Zeile::textanfang(Feld feld, std::size_t laenge) const
{
    return Text(controller_.getTeilstring(vorkommenVon(feld), 0, laenge));
}

Datum Zeile::beginn(Feld zeitraum) const
{
    return Datum(controller_.getDatumVon(vorkommenVon(zeitraum)));
}

Datum Zeile::ende(Feld zeitraum) const
{
    return Datum(controller_.getDatumBis(vorkommenVon(zeitraum)));
}

Datum Zeile::tagImSteuerjahr(std::string_view tag) const
{
    // The pattern holds only day and month, so the year does not come from the text.
    return Datum(controller_.parseDatum(tag, "dd.MM."));
}

Zahl Zeile::aktuellesJahr() const
{
    return Zahl(getJahr(controller_.getAktuellesDatum()));
}

} // namespace zaro_t93_2021
