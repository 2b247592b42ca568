/*
 * Turns the rule table into `Regelpruefung` objects and runs them, either all or by field. The
 * constructor builds the objects, and `trageEin` then files a pointer to each in a list for the
 * full run and in the list of its field. `alleRegeln` walks the former, `teilValidierung` the
 * latter, and both filter by `Regelart` in `pruefe`. The lists point into `pruefungen_`, which
 * must therefore not change once they are filled.
 */
#include "forms/t93_2021/regelmenge.h"

#include "rules/runtime/controller/main_validator_controller.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace zaro_t93_2021 {
namespace {

using namespace dravikrules_39_0;
using Regelliste = R_zaro_t93_2021::Regelliste;

// An enum can hold a value outside its enumerators; such a value falls through the switch and
// throws.
Regelart getRegelart(const ValidierungsModus& modus)
{
    switch (modus.regelart) {
    case Regelart::FEHLER:
    case Regelart::HINWEIS:
    case Regelart::ALLE: return modus.regelart;
    }
    throw std::runtime_error("Regelart " + std::to_string(static_cast<int>(modus.regelart)) +
                             " wird nicht unterstuetzt.");
}

// Whatever is not `Fehler` counts as a hint. A request for `HINWEIS` skips the errors, and `ALLE`
// takes both.
void pruefe(const Regelliste& liste, Regelart regelart, MainValidatorController& controller, IndexSpan indizes)
{
    for (const Regelpruefung* pruefung : liste) {
        const Regelart art = pruefung->getRegel().art == Meldungsart::Fehler ? Regelart::FEHLER : Regelart::HINWEIS;
        if (regelart == art || regelart == Regelart::ALLE) {
            pruefung->pruefe(controller, indizes);
        }
    }
}

// Borrows the lists, so it must not outlive the rule set. The field number is used as an index as
// it stands and must lie below `AnzahlFelder`.
class TVCheck_zaro_t93_2021 final : public ITeilValidierungChecker {
public:
    TVCheck_zaro_t93_2021(std::span<const Regelliste> regelnJeFeld, Regelart regelart)
        : regelnJeFeld_(regelnJeFeld), regelart_(regelart)
    {}

    void check(MainValidatorController& controller, int feldNummer, IndexSpan indizes) const override
    {
        pruefe(regelnJeFeld_[feldNummer], regelart_, controller, indizes);
    }

private:
    std::span<const Regelliste> regelnJeFeld_;
    Regelart regelart_;
};

} // namespace

R_zaro_t93_2021::R_zaro_t93_2021(const IMetaDataValidierung& meta)
    : meta_(meta), vorlagen_(meta.getModell()), regelnJeFeld_(AnzahlFelder)
{
    const Formmodell& modell = meta.getModell();
    // The table that declares the conditions in the header expands here to their addresses. Entry
    // i must belong to `getRegeln()[i]`, since the two are paired by position alone.
    static constexpr Regelpruefung::Bedingung Bedingungen[] = {
#define REGEL(name, ...) &regel_##name,
#include "forms/t93_2021/tables/regeln.def"
    };
    pruefungen_.reserve(std::size(Bedingungen));
    for (std::size_t i = 0; i < std::size(Bedingungen); ++i) {
        pruefungen_.emplace_back(modell, vorlagen_, getRegeln()[i], Bedingungen[i]);
    }

    for (const ContainerInfo* abschnitt : modell.getAbschnitte()) {
        abschnitte_.push_back({.name = abschnitt->name});
    }
    // Two passes put errors before hints and keep the table order within each: error A, hint B,
    // error C is filed as A, C, B.
    for (const Meldungsart art : {Meldungsart::Fehler, Meldungsart::Hinweis}) {
        for (const Regelpruefung& pruefung : pruefungen_) {
            if (pruefung.getRegel().art == art) {
                trageEin(pruefung);
            }
        }
    }
}

void R_zaro_t93_2021::trageEin(const Regelpruefung& pruefung)
{
    const Regel& regel = pruefung.getRegel();
    // The result of the search is dereferenced at once, so the sections must be entered before the
    // first rule.
    Abschnitt& abschnitt = *std::ranges::find(abschnitte_, pruefung.getAbschnitt().name, &Abschnitt::name);
    (regel.immer ? regelnRoot_ : abschnitt.regeln).push_back(&pruefung);
    regelnJeFeld_[nummer(regel.feld)].push_back(&pruefung);
}

void R_zaro_t93_2021::alleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) const
{
    const Regelart regelart = getRegelart(modus);
    pruefe(regelnRoot_, regelart, controller, std::array<long, 1>{IndexBeliebig});

    constexpr long EinzigesVorkommen = 1;
    for (const Abschnitt& abschnitt : abschnitte_) {
        // Only a definite `Falsch` skips the section; any other answer lets its rules run.
        if (controller.existiertContainerOhneState(abschnitt.name, EinzigesVorkommen, IndexBeliebig) !=
            Wahrheit::Falsch) {
            pruefe(abschnitt.regeln, regelart, controller, std::array{EinzigesVorkommen});
        }
    }
}

void R_zaro_t93_2021::teilValidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                      const RelevanteFeldTabelle& felder) const
{
    const TVCheck_zaro_t93_2021 checker(regelnJeFeld_, getRegelart(modus));

    // A name that is no field must throw before any rule has reported.
    std::vector<std::pair<int, IndexSpan>> vorkommen;
    // The spans own nothing, so the identifiers in `felder` must stay in place until the second
    // loop is done.
    vorkommen.reserve(felder.size());
    for (const auto& [name, identifier] : felder) {
        vorkommen.emplace_back(meta_.getValidierung(name), identifier.getIndizes());
    }
    for (const auto& [feldNummer, indizes] : vorkommen) {
        checker.check(controller, feldNummer, indizes);
    }
}

} // namespace zaro_t93_2021
