#pragma once

#include "forms/t93_2021/tables/regel.h"
#include "forms/t93_2021/werte.h"

#include <string_view>
#include <vector>

namespace dravikrules_39_0 {
class IterationState;
class RtIdentifierTemplate;
class RuntimeController;
struct Vorkommen;
} // namespace dravikrules_39_0

namespace zaro_t93_2021 {

/// One template for each field, by field number.
using FeldTemplates = std::vector<dravikrules_39_0::RtIdentifierTemplate>;

/// The declaration as a condition sees it: one row of a repeated group for a rule of that group, else the whole.
/// A condition may name only the fields of its row in the rule table.
///
/// A field with a formal error, or outside a partial run, is excluded: it is neither filled nor empty.
/// A test for emptiness holds by omission at best.
class Zeile {
public:
    /// Borrows everything.
    Zeile(const dravikrules_39_0::RuntimeController& controller, const dravikrules_39_0::IterationState& zustand,
          const FeldTemplates& templates, const Regel& regel)
        : controller_(controller), zustand_(zustand), templates_(templates), regel_(regel)
    {}

    Wahrheit sindAlleGesetzt(const Felder& felder) const;
    Wahrheit sindAlleLeer(const Felder& felder) const;
    Wahrheit istEinesGesetzt(const Felder& felder) const;
    Wahrheit istEinesLeer(const Felder& felder) const;
    /// Some are filled and some empty.
    Wahrheit sindTeilweiseGesetzt(const Felder& felder) const;
    Wahrheit sindMehrereGesetzt(const Felder& felder) const;

    /// Whether the section holds a value.
    Wahrheit existiertContainer(std::string_view abschnitt) const;
    /// Never true in a partial run, which cannot tell what is missing.
    Wahrheit existiertContainerNicht(std::string_view abschnitt) const;

    Zahl zahl(Feld feld) const;
    Zahl summe(const Felder& felder) const;
    /// 0 unless the text begins with that many digits.
    Zahl anfangsziffern(Feld feld, std::size_t anzahl) const;

    Text text(Feld feld) const;
    /// Empty when the text is shorter.
    Text textanfang(Feld feld, std::size_t laenge) const;

    // The two ends of a period.
    Datum beginn(Feld zeitraum) const;
    Datum ende(Feld zeitraum) const;
    /// Written as "31.12.".
    Datum tagImSteuerjahr(std::string_view tag) const;
    /// That of the test date, if the run has one.
    Zahl aktuellesJahr() const;

private:
    const dravikrules_39_0::RtIdentifierTemplate& templateVon(Feld feld) const;
    auto templatesVon(const Felder& felder) const;
    dravikrules_39_0::Vorkommen vorkommenVon(Feld feld) const;

    const dravikrules_39_0::RuntimeController& controller_;
    const dravikrules_39_0::IterationState& zustand_;
    const FeldTemplates& templates_;
    const Regel& regel_;
};

} // namespace zaro_t93_2021
