#pragma once

#include "rules/meta/verifiers/defdaten_steuernummer.h"

#include <algorithm>
#include <map>

namespace tolvaren::test {

/// Invented definition data with one Bundesland for each check-digit method. Every office of these Länder is known.
/// A test may change the tables.
struct TestDefdaten final : dravikrules_39_0::IDefdatenSteuernummer {
    struct Land {
        std::string kuerzel;
        dravikrules_39_0::Formatierung formatierung;
        dravikrules_39_0::PruefziffernverfahrenDefinition verfahren;
        Negativmuster negativmuster;
    };

    static constexpr const char* Steuernummer = "9181081508155";
    static constexpr const char* SteuernummerInDarstellung = "181/815/08155@91";
    static constexpr const char* Bundessteuernummer = "9116081508157";

    std::map<int, Land> laender{
        {26,
         {"HE",
          {3, 2, 0, 4, "0", " ", " "},
          {"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}}},
        {27,
         {"RP", {3, 2, 0, 4, "", "/", "/"}, {"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}}}},
        {51, {"NW", {4, 3, 0, 3, "", "/", "/"}, {"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}}}},
        {91, {"BY", {3, 3, 0, 4, "", "/", "/"}, {"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}}}},
    };

    dravikrules_39_0::Formatierung getFormatierung(int bundesland) const override
    {
        return land(bundesland).formatierung;
    }
    bool istBufaBekannt(int finanzamt) const override { return laender.contains(finanzamt / 100); }
    dravikrules_39_0::PruefziffernverfahrenDefinition getPruefziffernverfahren(int bundesland, int, int) const override
    {
        return land(bundesland).verfahren;
    }
    dravikrules_39_0::FinanzamtAdresse getFinanzamtAdresse(int) const override { return {}; }
    std::string getText(int bundesland) const override { return land(bundesland).kuerzel; }
    Negativmuster getNegativmuster(int bundesland) const override { return land(bundesland).negativmuster; }
    bool istLaenderkuerzelBekannt(std::string_view kuerzel) const override
    {
        return std::ranges::any_of(laender, [&](const auto& eintrag) { return eintrag.second.kuerzel == kuerzel; });
    }

private:
    Land land(int nummer) const { return laender.contains(nummer) ? laender.at(nummer) : Land(); }
};

} // namespace tolvaren::test
