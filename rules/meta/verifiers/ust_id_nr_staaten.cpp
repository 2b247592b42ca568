/*
 * Holds one rule per state for the part of a VAT number behind the country code, and finds the
 * rule through a table keyed by that code. The rules test length and characters first and the
 * check digits afterwards. That order matters, because the later steps index and cut the string
 * without a length test of their own. The rules keep no state between calls, but `tschechien`
 * depends on the current year.
 */
#include "rules/meta/verifiers/ust_id_nr_staaten.h"

#include "platform/clock.h"
#include "rules/meta/verifiers/pruefziffern.h"
#include "rules/runtime/dates/datums_format.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

using Nummer = std::string_view;

constexpr int AchtBisZwei[] = {8, 7, 6, 5, 4, 3, 2};
constexpr int NeunBisZwei[] = {9, 8, 7, 6, 5, 4, 3, 2};

bool istEinesVon(char zeichen, std::string_view menge)
{
    return menge.find(zeichen) != std::string_view::npos;
}

bool istGrossbuchstabe(char zeichen)
{
    return zeichen >= 'A' && zeichen <= 'Z';
}

bool liegtIn(std::int64_t zahl, std::int64_t von, std::int64_t bis)
{
    return von <= zahl && zahl <= bis;
}

/// A check value of 10 or more is no digit, so it never matches.
bool endetAuf(Nummer n, std::int64_t pruefziffer)
{
    // `back()` needs a non-empty number, so the callers test the length first.
    return ziffernwert(n.back()) == pruefziffer;
}

/// For digits that begin with "yyMMdd", where the state has shifted the month.
bool beginntMitGeburtstag(Nummer n, std::int64_t monat)
{
    const std::string zweistellig = (monat < 10 ? "0" : "") + std::to_string(monat);
    // Puts the plain month back before the date test: "014512" with month 5 becomes "010512".
    return istGueltigesDatum(std::string(n.substr(0, 6)).replace(2, 2, zweistellig), "yyMMdd");
}

bool austria(Nummer n)
{
    // A Luhn sum of 27 plus 4 makes 31, which lacks 9 to the next multiple of ten, so the number
    // must end in 9.
    return n.starts_with('U') && sindZiffern(n.substr(1), 8) &&
           endetAuf(n, bisZumVielfachen(luhnSumme(n.substr(1, 7)) + 4, 10));
}

bool belgien(Nummer n)
{
    // The last two digits run from 01 to 97, never 00. For "01234567" the remainder is 48, so "49"
    // must follow.
    return sindZiffern(n, 10) && n[0] <= '1' && zahlVon(n.substr(8)) == 97 - restVon(n.substr(0, 8), 97);
}

bool britannien(Nummer n)
{
    if (n.size() == 5) {
        // Government departments and health authorities.
        return istZiffernfolge(n.substr(2)) && n.starts_with(zahlVon(n.substr(2)) < 500 ? "GD" : "HA");
    }
    // Nine zeros have the sum 0 and would pass the test for 97 below, so they are refused here.
    if (!(sindZiffern(n, 9) || (sindZiffern(n, 12) && !n.ends_with("000"))) || zahlVon(n.substr(0, 9)) == 0) {
        return false;
    }
    // The weights 10 and 1 read the two check digits as one number. The sum must be divisible by
    // 97, either as it is or with 55 added, and the two schemes accept different ranges of the
    // first seven digits.
    const std::int64_t summe = gewichteteSumme(n, {{8, 7, 6, 5, 4, 3, 2, 10, 1}});
    const std::int64_t stamm = zahlVon(n.substr(0, 7));
    if (summe % 97 == 0) {
        return !liegtIn(stamm, 100'000, 999'999) && !liegtIn(stamm, 9'490'001, 9'700'000) && stamm <= 9'990'000;
    }
    return (summe + 55) % 97 == 0 && (stamm == 0 || stamm >= 1'000'000);
}

bool bulgarien(Nummer n)
{
    if (sindZiffern(n, 9)) {
        const std::int64_t rest = gewichteteSumme(n, {{1, 2, 3, 4, 5, 6, 7, 8}}) % 11;
        // A remainder of 10 is no digit and calls for the second weights; if these give 10 as
        // well, the digit is 0.
        return endetAuf(n, rest != 10 ? rest : gewichteteSumme(n, {{3, 4, 5, 6, 7, 8, 9, 10}}) % 11 % 10);
    }
    if (!sindZiffern(n, 10)) {
        return false;
    }
    const std::int64_t monat = zahlVon(n.substr(2, 2)); // Shifted by 20 or 40 for other centuries.
    // Month 45 becomes 5, shifted by 40. Without the limit of 52, month 65 would become 5 too and
    // pass as May.
    const bool person = monat <= 52 && beginntMitGeburtstag(n, monat % 20) &&
                        endetAuf(n, gewichteteSumme(n, {{2, 4, 8, 5, 10, 9, 7, 3, 6}}) % 11 % 10);
    const bool auslaender = endetAuf(n, gewichteteSumme(n, {{21, 19, 17, 13, 11, 9, 7, 3, 1}}) % 10);
    return person || auslaender || pruefeElferVerfahren(n, {{4, 3, 2, 7, 6, 5, 4, 3, 2}});
}

bool daenemark(Nummer n)
{
    return sindZiffern(n, 8) && n[0] != '0' && pruefeElferVerfahren(n, {{2, 7, 6, 5, 4, 3, 2}});
}

bool deutschland(Nummer n)
{
    return sindZiffern(n, 9) && n[0] != '0' && pruefeMod11Mod10(n);
}

bool estland(Nummer n)
{
    return sindZiffern(n, 9) && n.starts_with("10") &&
           endetAuf(n, bisZumVielfachen(gewichteteSumme(n, {{3, 7, 1, 3, 7, 1, 3, 7}}), 10));
}

bool finnland(Nummer n)
{
    return sindZiffern(n, 8) && pruefeElferVerfahren(n, {{7, 9, 10, 5, 8, 4, 2}});
}

bool frankreich(Nummer n)
{
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    if (n.size() != 11 || !istEinesVon(n[0], Alphabet) || !istEinesVon(n[1], Alphabet) ||
        !istZiffernfolge(n.substr(2))) {
        return false;
    }
    const std::int64_t siren = zahlVon(n.substr(2));
    if (istZiffernfolge(n)) {
        // For 123456789 the remainder by 97 is 39, and (3 * 39 + 12) % 97 = 32, so "32123456789"
        // passes.
        return zahlVon(n.substr(0, 2)) == (100 * siren + 12) % 97;
    }
    const auto erstes = static_cast<int>(Alphabet.find(n[0]));
    const auto zweites = static_cast<int>(Alphabet.find(n[1]));
    // Numbers the keys that contain a letter without gaps. With a digit in front the second
    // character must be a letter, whose index starts at 10: "0A" is 0 and "9Z" is 239. With a
    // letter in front any second character may follow, and "A0" goes on at 240.
    const int schluessel = istZiffer(n[0]) ? 24 * erstes + zweites - 10 : 34 * erstes + zweites - 100;
    return schluessel % 11 == (siren + schluessel / 11 + 1) % 11;
}

bool griechenland(Nummer n)
{
    return sindZiffern(n, 9) && endetAuf(n, gewichteteSumme(n, {{256, 128, 64, 32, 16, 8, 4, 2}}) % 11 % 10);
}

bool irland(Nummer n)
{
    constexpr std::string_view Pruefzeichen = "WABCDEFGHIJKLMNOPQRSTUV";
    if (n.size() != 8 && !(n.size() == 9 && istEinesVon(n[8], "ABCDEFGHI"))) {
        return false;
    }
    const bool alteForm = n.size() == 8 && istGrossbuchstabe(n[1]);
    // The old form has a letter in second place, which does not enter the sum, and its first digit
    // moves to the end. "1A23456W" becomes "0234561" with the sum 92; 92 % 23 = 0 selects "W".
    const std::string ziffern = alteForm ? '0' + std::string(n.substr(2, 5)) + n[0] : std::string(n.substr(0, 7));
    const int zusatz = n.size() == 9 ? 9 * (n[8] - 'A' + 1) : 0;
    return istZiffernfolge(ziffern) && n[7] == Pruefzeichen[(gewichteteSumme(ziffern, AchtBisZwei) + zusatz) % 23];
}

bool italien(Nummer n)
{
    if (!sindZiffern(n, 11)) {
        return false;
    }
    const std::int64_t amt = zahlVon(n.substr(7, 3));
    return (liegtIn(amt, 1, 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) && luhnSumme(n) % 10 == 0;
}

bool kroatien(Nummer n)
{
    return sindZiffern(n, 11) && pruefeMod11Mod10(n);
}

bool lettland(Nummer n)
{
    if (!sindZiffern(n, 11)) {
        return false;
    }
    const std::int64_t rest = gewichteteSumme(n, {{9, 1, 4, 8, 3, 10, 2, 5, 7, 6}}) % 11;
    // Starting from 14 instead of 3 keeps the difference positive. A remainder of 3 asks for 0,
    // one of 5 for 9, and one of 4 gives 10, which no digit matches.
    return endetAuf(n, (14 - rest) % 11) || istGueltigesDatum(n.substr(0, 6), "ddMMyy");
}

bool litauen(Nummer n)
{
    // Long enough for the largest window, the 11 weights from index 2 for a number of 12 digits.
    static constexpr int Folge[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
    if (!(sindZiffern(n, 9) || sindZiffern(n, 12)) || n[n.size() - 2] != '1') {
        return false;
    }
    const auto restAb = [&](int anfang) { return gewichteteSumme(n, Gewichte(Folge + anfang, n.size() - 1)) % 11; };
    return endetAuf(n, restAb(0)) || endetAuf(n, restAb(2) % 10);
}

bool luxemburg(Nummer n)
{
    return sindZiffern(n, 8) && restVon(n.substr(0, 6), 89) == zahlVon(n.substr(6));
}

bool malta(Nummer n)
{
    return sindZiffern(n, 8) && zahlVon(n.substr(0, 6)) > 100'000 &&
           zahlVon(n.substr(6)) == 37 - gewichteteSumme(n, {{3, 4, 6, 7, 8, 9}}) % 37;
}

bool niederlande(Nummer n)
{
    if (n.size() != 12 || !istZiffernfolge(n.substr(10)) || n.ends_with("00")) {
        return false;
    }
    const Nummer stamm = n.substr(0, 9);
    if (istZiffernfolge(stamm) && n[9] == 'B' && endetAuf(stamm, gewichteteSumme(stamm, NeunBisZwei) % 11)) {
        return true;
    }
    const auto erlaubt = [](char c) { return istZiffer(c) || istGrossbuchstabe(c) || istEinesVon(c, "+*"); };
    // The second form takes the remainder over "NL" and the whole number together, by starting
    // from the remainder of "NL".
    return std::ranges::all_of(n, erlaubt) && liegtIn(zahlVon(n.substr(10)), 2, 98) &&
           restVon(n, 97, restVon("NL", 97)) == 1;
}

bool polen(Nummer n)
{
    return sindZiffern(n, 10) && endetAuf(n, gewichteteSumme(n, {{6, 5, 7, 2, 3, 4, 5, 6, 7}}) % 11);
}

bool portugal(Nummer n)
{
    // The distance to the next multiple of 11 can be 10, which counts as 0.
    return sindZiffern(n, 9) && endetAuf(n, bisZumVielfachen(gewichteteSumme(n, NeunBisZwei), 11) % 10);
}

bool rumaenien(Nummer n)
{
    static constexpr int Folge[] = {7, 5, 3, 2, 1, 7, 5, 3, 2};
    // Shorter numbers use the last weights, as if zeros stood in front: five digits take 7, 5, 3,
    // 2. A sum of 14 gives 140 % 11 = 8. The length test must come first, since `last` may not ask
    // for more than the nine weights.
    return n.size() >= 5 && n.size() <= 10 && istZiffernfolge(n) &&
           endetAuf(n, 10 * gewichteteSumme(n, Gewichte(Folge).last(n.size() - 1)) % 11 % 10);
}

bool schweden(Nummer n)
{
    return sindZiffern(n, 12) && n.ends_with("01") && luhnSumme(n.substr(0, 10)) % 10 == 0;
}

bool slowakei(Nummer n)
{
    return sindZiffern(n, 10) && n[0] != '0' && istEinesVon(n[2], "234789") && restVon(n, 11) == 0;
}

bool slowenien(Nummer n)
{
    if (!sindZiffern(n, 8) || n[0] == '0') {
        return false;
    }
    const std::int64_t rest = gewichteteSumme(n, AchtBisZwei) % 11;
    // A remainder of 1 asks for 0. A remainder of 0 must be refused separately, because the
    // formula would turn it into 1.
    return rest != 0 && endetAuf(n, (11 - rest) % 10);
}

bool spanien(Nummer n)
{
    if (n.size() != 9 || !istZiffernfolge(n.substr(1, 7))) {
        return false;
    }
    const Nummer ziffern = n.substr(1, 7);
    if (istEinesVon(n[0], "0123456789KLMXYZ")) {
        // A person. Y and Z stand for a leading 1 and 2.
        constexpr std::string_view Pruefzeichen = "TRWAGMYFPDXBNJZSQVHLCKE";
        // K, L, M and X lie at or before 'X' and give 0. For "X1234567L" the remainder by 23 is
        // 19, which selects "L".
        const int erste = istZiffer(n[0]) ? ziffernwert(n[0]) : std::max(0, n[0] - 'X');
        return n[8] == Pruefzeichen[restVon(ziffern, 23, erste)];
    }
    // The appended 0 holds the place of the check digit, so that the other digits get their right
    // Luhn positions.
    const int pruefziffer = bisZumVielfachen(luhnSumme(std::string(ziffern) + '0'), 10);
    // The letters A to H are in both lists, so behind them the check character may be a letter or
    // a digit.
    return (istEinesVon(n[0], "ABCDEFGHNPQRSW") && n[8] == "JABCDEFGHI"[pruefziffer]) ||
           (istEinesVon(n[0], "ABCDEFGHJUV") && endetAuf(n, pruefziffer));
}

bool tschechien(Nummer n)
{
    if (sindZiffern(n, 8)) {
        return n[0] != '9' && endetAuf(n, (11 - gewichteteSumme(n, AchtBisZwei) % 11) % 10);
    }
    if (!sindZiffern(n, 9) && !sindZiffern(n, 10)) {
        return false;
    }
    if (n.size() == 9 && n[0] == '6') {
        // The leading 6 is left out of the sum. Remainders 0, 1 and 2 ask for 8, 9 and 0. No birth
        // number is lost here, as nine digits with year 60 or later are refused below anyway.
        return endetAuf(n, (gewichteteSumme(n.substr(1), AchtBisZwei) % 11 + 8) % 10);
    }
    // A birth number: nine digits up to 1953, ten since; a woman's month is shifted by 50.
    const std::int64_t jahr = zahlVon(n.substr(0, 2));
    if (!beginntMitGeburtstag(n, zahlVon(n.substr(2, 2)) % 50)) {
        return false;
    }
    if (n.size() == 9) {
        return jahr <= 53;
    }
    // Years 54 to 99 belong to the last century, and lower ones must not lie ahead of the current
    // year: in 2024, "24" passes and "25" does not.
    return restVon(n, 11) == 0 && (jahr > 53 || jahr <= tolvaren::platform::localNow().year % 100);
}

bool ungarn(Nummer n)
{
    return sindZiffern(n, 8) && endetAuf(n, bisZumVielfachen(gewichteteSumme(n, {{9, 7, 3, 1, 9, 7, 3}}), 10));
}

bool zypern(Nummer n)
{
    constexpr int Ersatz[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    const std::vector<int> ziffern = ziffernVon(n.substr(0, 8));
    if (n.size() != 9 || ziffern.empty() || n.starts_with("12")) {
        return false;
    }
    int summe = 0;
    for (std::size_t i = 0; i < ziffern.size(); i += 2) {
        // Digits in odd places are replaced, the others count as they are. "10345678" gives 0 + 0
        // + 7 + 4 + 13 + 6 + 17 + 8 = 55, and 55 % 26 = 3 selects "D".
        summe += Ersatz[ziffern[i]] + ziffern[i + 1];
    }
    return n[8] == 'A' + summe % 26;
}

constexpr UstIdNrValidator Validatoren[] = {
    {"AT", austria},     {"BE", belgien},     {"BG", bulgarien},  {"CY", zypern},       {"CZ", tschechien},
    {"DE", deutschland}, {"DK", daenemark},   {"EE", estland},    {"EL", griechenland}, {"ES", spanien},
    {"FI", finnland},    {"FR", frankreich},  {"GB", britannien}, {"HR", kroatien},     {"HU", ungarn},
    {"IE", irland},      {"IT", italien},     {"LT", litauen},    {"LU", luxemburg},    {"LV", lettland},
    {"MT", malta},       {"NL", niederlande}, {"PL", polen},      {"PT", portugal},     {"RO", rumaenien},
    {"SE", schweden},    {"SI", slowenien},   {"SK", slowakei},
};

} // namespace

std::span<const UstIdNrValidator> getUstIdNrValidatoren()
{
    return Validatoren;
}

const UstIdNrValidator* findeValidator(std::string_view countryCode)
{
    const auto* const fund = std::ranges::find(Validatoren, countryCode, &UstIdNrValidator::countryCode);
    return fund == std::end(Validatoren) ? nullptr : fund;
}

} // namespace dravikrules_39_0
