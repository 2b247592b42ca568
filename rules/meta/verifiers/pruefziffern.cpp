#include "rules/meta/verifiers/pruefziffern.h"

#include "rules/runtime/values/strings.h"

#include <algorithm>
#include <iterator>

namespace dravikrules_39_0 {
namespace {

/// The digit sum, repeated until one digit is left.
std::int64_t einstelligeQuersumme(std::int64_t zahl)
{
    return zahl <= 9 ? zahl : (zahl - 1) % 9 + 1;
}

int zeichenwert(char zeichen)
{
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*";
    if (istZiffer(zeichen)) {
        return ziffernwert(zeichen);
    }
    return zeichen >= 'a' ? zeichen - 'a' + 10 : static_cast<int>(Alphabet.find(zeichen));
}

} // namespace

bool sindZiffern(std::string_view text, std::size_t anzahl)
{
    return text.size() == anzahl && istZiffernfolge(text);
}

std::vector<int> ziffernVon(std::string_view text)
{
    std::vector<int> ziffern;
    if (istZiffernfolge(text)) {
        std::ranges::transform(text, std::back_inserter(ziffern), ziffernwert);
    }
    return ziffern;
}

std::int64_t zahlVon(std::string_view ziffern)
{
    std::int64_t zahl = 0;
    for (const char ziffer : ziffern) {
        zahl = zahl * 10 + ziffernwert(ziffer);
    }
    return zahl;
}

std::int64_t gewichteteSumme(std::string_view ziffern, Gewichte gewichte)
{
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < gewichte.size(); ++i) {
        summe += std::int64_t{gewichte[i]} * ziffernwert(ziffern[i]);
    }
    return summe;
}

int luhnSumme(std::string_view ziffern)
{
    int summe = 0;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        const int ziffer = ziffernwert(ziffern[ziffern.size() - 1 - i]);
        summe += i % 2 == 0 ? ziffer : doppelteQuersumme(ziffer);
    }
    return summe;
}

int restVon(std::string_view text, int modul, int rest)
{
    for (const char zeichen : text) {
        const int wert = zeichenwert(zeichen);
        rest = (rest * (wert < 10 ? 10 : 100) + wert) % modul;
    }
    return rest;
}

int mod11Mod10Pruefziffer(std::string_view ziffern)
{
    int produkt = 10;
    for (const char ziffer : ziffern) {
        const int summe = (ziffernwert(ziffer) + produkt) % 10;
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return (11 - produkt) % 10;
}

bool pruefeMod11Mod10(std::string_view ziffern)
{
    return mod11Mod10Pruefziffer(ziffern.substr(0, ziffern.size() - 1)) == ziffernwert(ziffern.back());
}

bool pruefeElferVerfahren(std::string_view ziffern, Gewichte faktoren)
{
    return bisZumVielfachen(gewichteteSumme(ziffern, faktoren), 11) == ziffernwert(ziffern.back());
}

bool pruefeZweierVerfahren(std::string_view ziffern, Gewichte faktoren, Gewichte summanden)
{
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        summe += einstelligeQuersumme((std::int64_t{summanden[i]} + ziffernwert(ziffern[i])) % 10 * faktoren[i]);
    }
    return bisZumVielfachen(summe, 10) == ziffernwert(ziffern.back());
}

} // namespace dravikrules_39_0
