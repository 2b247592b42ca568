#include "rules/meta/verifiers/kennungen.h"

#include "rules/meta/verifiers/pruefziffern.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

constexpr std::size_t IdNrStellen = 11;
constexpr std::size_t VerfahrenskennungStellen = 11;
constexpr std::size_t RegistrierungsnummerStellen = 11;
constexpr std::size_t FamkaStellen = 9;

/// ISO 3166-1 numeric.
constexpr short Laendercodes[] = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,  70,  72,
    74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148, 152, 156, 158, 162,
    166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218, 222, 226, 231, 232, 233, 234,
    238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276, 288, 292, 296, 300, 304, 308, 312, 316,
    320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364, 368, 372, 376, 380, 384, 388, 392, 398, 400, 404,
    408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438, 440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480,
    484, 492, 496, 498, 499, 500, 504, 508, 512, 516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562,
    566, 570, 574, 578, 580, 581, 583, 584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638,
    642, 643, 646, 652, 654, 659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706,
    710, 716, 724, 728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796,
    798, 800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894,
};
static_assert(std::ranges::is_sorted(Laendercodes));

/// Exactly one digit occurs two or three times, and not three times in a row.
bool hatGueltigeZiffernverteilung(std::string_view ziffern)
{
    std::array<int, 10> anzahl{};
    for (const char ziffer : ziffern) {
        ++anzahl[ziffernwert(ziffer)];
    }
    const auto* const haeufigste = std::ranges::max_element(anzahl);
    const std::string dreierfolge(3, static_cast<char>('0' + (haeufigste - anzahl.begin())));
    return std::ranges::count_if(anzahl, [](int n) { return n > 1; }) == 1 && *haeufigste <= 3 &&
           ziffern.find(dreierfolge) == std::string_view::npos;
}

void verlangeZiffern(std::string_view ziffern, std::string_view wert)
{
    if (!istZiffernfolge(ziffern)) {
        throw std::invalid_argument("Der uebergebene Wert '" + std::string(wert) + "' ist fehlerhaft.");
    }
}

} // namespace

FeldtypFehler IdNrVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    if (wert.size() != IdNrStellen) {
        return FeldtypFehler::IdNrLaenge;
    }
    if (!istZiffernfolge(wert)) {
        return FeldtypFehler::IdNrAufbau;
    }
    if (!hatGueltigeZiffernverteilung(wert.substr(0, IdNrStellen - 1))) {
        return FeldtypFehler::IdNrZiffernverteilung;
    }
    if (!pruefeMod11Mod10(wert)) {
        return FeldtypFehler::IdNrPruefziffer;
    }
    return wert.front() == '0' ? FeldtypFehler::IdNrTestnummer : FeldtypFehler::Keiner;
}

FeldtypFehler VerfahrenskennungVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    if (wert.size() != VerfahrenskennungStellen) {
        return FeldtypFehler::VerfahrenskennungLaenge;
    }
    if (!istZiffernfolge(wert) || wert.front() == '0') {
        return FeldtypFehler::VerfahrenskennungAufbau;
    }
    return pruefeMod11Mod10(wert) ? FeldtypFehler::Keiner : FeldtypFehler::VerfahrenskennungPruefziffer;
}

FeldtypFehler RegistrierungsnummerVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    if (wert.size() != RegistrierungsnummerStellen) {
        return FeldtypFehler::RegistrierungsnummerLaenge;
    }
    const std::string_view ziffern = wert.substr(2);
    if (!wert.starts_with("EU") || !istZiffernfolge(ziffern)) {
        return FeldtypFehler::RegistrierungsnummerAufbau;
    }
    if (!std::ranges::binary_search(Laendercodes, zahlVon(ziffern.substr(0, 3)))) {
        return FeldtypFehler::RegistrierungsnummerLand;
    }
    const std::int64_t rest = gewichteteSumme(ziffern, {{8, 7, 6, 5, 4, 3, 2, 1}}) % 11;
    return (rest == 10 ? 1 : rest) == ziffernwert(ziffern.back()) ? FeldtypFehler::Keiner
                                                                  : FeldtypFehler::RegistrierungsnummerPruefziffer;
}

std::string famkaPruefziffer(std::string_view ziffern)
{
    verlangeZiffern(ziffern, ziffern);
    return std::to_string(mod11Mod10Pruefziffer(ziffern));
}

bool pruefeFamkaPruefziffer(std::string_view text)
{
    const std::string_view stamm = text.substr(0, FamkaStellen - 1);
    verlangeZiffern(stamm, text);
    return text.ends_with(famkaPruefziffer(stamm));
}

FeldtypFehler FAMKASchluesselVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    if (!wert.starts_with("FK") || !sindZiffern(wert.substr(2), FamkaStellen)) {
        return FeldtypFehler::FamkaAufbau;
    }
    return pruefeFamkaPruefziffer(wert.substr(2)) ? FeldtypFehler::Keiner : FeldtypFehler::FamkaPruefziffer;
}

FeldtypFehler FAMKASchluesselNumerischVerifier::check(std::string_view wert, const IDefdatenSteuernummer*) const
{
    if (!sindZiffern(wert, FamkaStellen)) {
        return FeldtypFehler::FamkaNumerischAufbau;
    }
    return pruefeFamkaPruefziffer(wert) ? FeldtypFehler::Keiner : FeldtypFehler::FamkaNumerischPruefziffer;
}

} // namespace dravikrules_39_0
