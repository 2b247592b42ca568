#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The arithmetic of check digits. Callers check the shape first: the texts hold digits only, at least one for each
// weight. Weights apply from the first digit on.

namespace dravikrules_39_0 {

using Gewichte = std::span<const int>;

/// Exactly that many digits and nothing else.
bool sindZiffern(std::string_view text, std::size_t anzahl);

constexpr int ziffernwert(char ziffer)
{
    return ziffer - '0';
}

/// The value of each digit. This one takes any text: the list is empty when a character is no digit.
std::vector<int> ziffernVon(std::string_view text);

/// Of at most 18 digits; 0 for none.
std::int64_t zahlVon(std::string_view ziffern);

std::int64_t gewichteteSumme(std::string_view ziffern, Gewichte gewichte);

/// The digit sum of twice the digit.
constexpr int doppelteQuersumme(int ziffer)
{
    return 2 * ziffer % 10 + ziffer / 5;
}

/// From the right, every second digit counts with its `doppelteQuersumme`; the last one counts as it is.
int luhnSumme(std::string_view ziffern);

/// What the sum lacks to be a multiple of the modulus.
constexpr int bisZumVielfachen(std::int64_t summe, int modul)
{
    return static_cast<int>((modul - summe % modul) % modul);
}

/// The remainder of a long number that continues one with the remainder `rest`.
/// Letters of either case stand for 10 to 35, "+" for 36 and "*" for 37.
int restVon(std::string_view text, int modul, int rest = 0);

/// The check digit by ISO 7064 MOD 11,10.
int mod11Mod10Pruefziffer(std::string_view ziffern);

/// Whether the last digit is that check digit of the others.
bool pruefeMod11Mod10(std::string_view ziffern);

/// Whether the last digit is the check digit by the tax offices' "11er-Verfahren".
bool pruefeElferVerfahren(std::string_view ziffern, Gewichte faktoren);

/// The same for the "2er-Verfahren", which needs a factor for each summand.
bool pruefeZweierVerfahren(std::string_view ziffern, Gewichte faktoren, Gewichte summanden);

} // namespace dravikrules_39_0
