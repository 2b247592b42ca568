#include "rules/meta/verifiers/einheitswert_aktenzeichen.h"

#include "rules/meta/texts/fehler_lookup.h"
#include "rules/meta/verifiers/pruefziffern.h"
#include "rules/runtime/values/regex_pattern.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

constexpr std::size_t StellenFinanzamt = 4;

bool pruefeA1(std::string_view wert)
{
    const std::int64_t summe = gewichteteSumme(wert, {{0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}});
    return summe % 10 == ziffernwert(wert.back());
}

bool pruefeA2(std::string_view wert)
{
    return luhnSumme(wert.substr(2)) % 10 == 0;
}

bool pruefeA3(std::string_view wert)
{
    const std::int64_t summe = gewichteteSumme(wert, {{0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}});
    return summe % 10 == ziffernwert(wert.back());
}

bool pruefeNW(std::string_view wert)
{
    return gewichteteSumme(wert, {{0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}}) % 10 == ziffernwert(wert.back());
}

bool pruefeElfer(std::string_view wert)
{
    return pruefeElferVerfahren(wert, {{0, 0, 4, 3, 2, 7, 6, 5, 4, 3, 2}});
}

bool pruefeZweier(std::string_view wert)
{
    return pruefeZweierVerfahren(wert, {{0, 0, 512, 256, 128, 64, 32, 16, 8, 4, 2}},
                                 {{0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1}});
}

struct Verfahren {
    std::string_view name;
    std::size_t laenge; ///< Of the internal form, with its check digit.
    bool (*pruefe)(std::string_view wert);
};

constexpr Verfahren A1{"A1-Verfahren", 18, pruefeA1};
constexpr Verfahren A2{"A2-Verfahren", 18, pruefeA2};
constexpr Verfahren A3{"A3-Verfahren", 18, pruefeA3};
constexpr Verfahren NW{"NW-Verfahren", 14, pruefeNW};
constexpr Verfahren Elfer{"11er-Verfahren", 12, pruefeElfer};
constexpr Verfahren Zweier{"2er-Verfahren", 12, pruefeZweier};

/// The patterns of the display forms, up to the check digit. A blank stands for an optional separator.
constexpr std::string_view L1 = R"(\d{3} (\d{3} \d{4} \d{3} \d{3} |\d{3} 9\d{2} \d{4} \d{3} ))";
constexpr std::string_view L2 = R"(\d{2} (\d{3} \d{4} \d{3} \d{3} |\d{3} 9\d{2} \d{4} \d{3} ))";
constexpr std::string_view L3 = R"(\d{2} (\d{3} \d{4} \d{3} \d{3} |\d{3} \d \d{5} \d{4} ))";
constexpr std::string_view L4 = R"(\d{2} \d{3} \d{4})";
constexpr std::string_view L5 = R"(\d{3} \d{3} \d \d{5} )";
constexpr std::string_view Trennzeichen = " /.-";

struct Bundesland {
    std::string_view kuerzel;
    int schluessel; ///< The leading digits of the internal form, which the display form may leave out.
    std::size_t gezeigteFinanzamtStellen;
    Verfahren verfahren;
    std::string_view darstellung;
};

constexpr Bundesland Bundeslaender[] = {
    {"BY", 9, 3, A1, L1},     {"BB", 30, 3, A1, L1},    {"MV", 40, 3, A1, L1},     {"RP", 27, 3, A1, L1},
    {"SL", 10, 3, A1, L1},    {"SN", 32, 3, A1, L1},    {"ST", 31, 3, A1, L1},     {"TH", 41, 3, A1, L1},
    {"BW", 28, 2, A2, L2},    {"NI", 23, 2, A3, L2},    {"HE", 26, 2, A2, L3},     {"BE", 11, 2, Elfer, L4},
    {"HB", 24, 2, Elfer, L4}, {"HH", 22, 2, Elfer, L4}, {"SH", 21, 2, Zweier, L4}, {"NW", 5, 3, NW, L5},
};

struct Spanne {
    int von;
    int bis;

    bool enthaelt(std::string_view ziffern) const { return von <= zahlVon(ziffern) && zahlVon(ziffern) <= bis; }
};

// clang-format off
constexpr Spanne Finanzaemter[] = {
    {1010, 1010}, {1055, 1055}, {1060, 1060}, {1075, 1075},
    {1100, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199},
    {2171, 2192},
    {2216, 2216},
    {2311, 2336}, {2338, 2338}, {2340, 2358}, {2360, 2371},
    {2457, 2457}, {2477, 2477},
    {2601, 2647},
    {2701, 2703}, {2706, 2710}, {2713, 2716}, {2718, 2719}, {2721, 2732}, {2735, 2736}, {2738, 2745},
    {2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2872}, {2874, 2874}, {2876, 2891},
    {2894, 2894}, {2899, 2899},
    {3046, 3046}, {3048, 3053}, {3056, 3058}, {3061, 3065},
    {3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119},
    {3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224}, {3227, 3228},
    {3232, 3232}, {3236, 3239},
    {4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090},
    {4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171},
    {5101, 5183},
    {5201, 5283},
    {5301, 5384},
    {9102, 9102}, {9104, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9123}, {9125, 9127}, {9131, 9132},
    {9134, 9134}, {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171},
    {9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9244, 9244}, {9247, 9249},
    {9252, 9252}, {9254, 9255}, {9257, 9259},
};
// clang-format on

const Bundesland* findeBundesland(int schluessel)
{
    const Bundesland* const land = std::ranges::find(Bundeslaender, schluessel, &Bundesland::schluessel);
    return land != std::end(Bundeslaender) ? land : nullptr;
}

bool erfuelltLandesregel(std::string_view wert, const Bundesland& land)
{
    if (land.kuerzel == "SH") {
        return Spanne{1, 898}.enthaelt(wert.substr(4, 3)) && Spanne{8500, 9999}.enthaelt(wert.substr(7, 4));
    }
    return land.kuerzel != "NW" || wert[7] == '1' || wert[7] == '3';
}

std::string fehlertext(FeldtypFehler fehler)
{
    return UtilFehlerLookup().getFehlertext("ungueltigesEinheitswertAktenzeichen", static_cast<int>(fehler));
}

} // namespace

std::optional<int> bundeslandschluesselVon(std::string_view wert)
{
    return alsGanzzahl(wert.substr(0, wert.starts_with('5') || wert.starts_with('9') ? 1 : 2));
}

std::string_view kuerzelZu(int schluessel)
{
    const Bundesland* const land = findeBundesland(schluessel);
    return land ? land->kuerzel : "";
}

FeldtypFehler pruefeAktenzeichen(std::string_view wert, int schluessel)
{
    const Bundesland* const land = findeBundesland(schluessel);
    if (!land || !sindZiffern(wert, land->verfahren.laenge) || !erfuelltLandesregel(wert, *land)) {
        return FeldtypFehler::AktenzeichenAufbau;
    }
    const std::string_view finanzamt = wert.substr(0, StellenFinanzamt);
    if (std::ranges::none_of(Finanzaemter, [&](Spanne spanne) { return spanne.enthaelt(finanzamt); })) {
        return FeldtypFehler::AktenzeichenFinanzamt;
    }
    return pruefeEWAzPruefziffer(wert, wert.size(), land->verfahren.name) ? FeldtypFehler::Keiner
                                                                          : FeldtypFehler::AktenzeichenPruefziffer;
}

bool pruefeEWAzPruefziffer(std::string_view wert, std::size_t laenge, std::string_view verfahren)
{
    const std::string_view ziffern = wert.substr(0, laenge);
    for (const Verfahren& bekannt : {A1, A2, A3, NW, Elfer, Zweier}) {
        if (bekannt.name == verfahren) {
            return sindZiffern(ziffern, bekannt.laenge) && bekannt.pruefe(ziffern);
        }
    }
    throw std::invalid_argument("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" + std::string(verfahren) +
                                "\" unterstützt.");
}

FeldtypFehler EWAzVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    const std::optional<int> schluessel = bundeslandschluesselVon(wert);
    return schluessel ? pruefeAktenzeichen(wert, *schluessel) : FeldtypFehler::AktenzeichenAufbau;
}

KonvertierungsErgebnis EWAzVerifier::convert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    if (!defdaten) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
    const std::size_t at = wert.find('@');
    const std::string_view kuerzel = at == std::string_view::npos ? wert : wert.substr(at + 1);
    const Bundesland* const land = std::ranges::find(Bundeslaender, kuerzel, &Bundesland::kuerzel);
    if (!defdaten->istLaenderkuerzelBekannt(kuerzel) || land == std::end(Bundeslaender)) {
        throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + std::string(kuerzel) +
                                    "\" ist nicht gültig");
    }
    const std::string optionalerTrenner = '[' + std::string(Trennzeichen) + "]?";
    const std::string muster = ersetzeAlle(land->darstellung, " ", optionalerTrenner) + R"(\d@[A-Z]{2})";
    if (!holeKompiliertesMuster(muster).passtGanz(wert)) {
        return {std::string(wert), fehlertext(FeldtypFehler::AktenzeichenAufbau)};
    }
    return {std::to_string(land->schluessel).substr(0, StellenFinanzamt - land->gezeigteFinanzamtStellen) +
            ersetzeUnerlaubteZeichen(wert.substr(0, at), Trennzeichen, "")};
}

KonvertierungsErgebnis EWAzVerifier::convertBack(std::string_view wert, const IDefdatenSteuernummer* defdaten) const
{
    if (const FeldtypFehler fehler = check(wert, defdaten); fehler != FeldtypFehler::Keiner) {
        return {std::string(wert), "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + fehlertext(fehler)};
    }
    const Bundesland* const land = findeBundesland(bundeslandschluesselVon(wert).value_or(0));
    return {std::string(wert.substr(StellenFinanzamt - land->gezeigteFinanzamtStellen))};
}

} // namespace dravikrules_39_0
