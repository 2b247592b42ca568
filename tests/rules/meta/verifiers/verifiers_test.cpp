/*
 * Checks the verifiers of the predefined field types, from bank details and dates to tax, property
 * and VAT numbers. A test fetches a verifier by the name of its field type and hands it a value
 * with definition data; the answer is an error number, with 0 for a valid value. Types with a
 * display form are also converted both ways, where a bad value gives a message and a wrong call or
 * broken definition data an exception. Several tests alter the definition data first to reach such
 * cases. Long tables near the end pin down the rules of single states.
 */
#include "platform/clock.h"
#include "rules/meta/verifiers/einheitswert_aktenzeichen.h"
#include "rules/meta/verifiers/kennungen.h"
#include "rules/meta/verifiers/ust_id_nr_staaten.h"
#include "rules/meta/verifiers/verifier.h"
#include "tests/rules/test_defdaten.h"

#include <gmock/gmock.h>

#include <set>

namespace dravikrules_39_0 {
namespace {

using FeldtypVordefiniertFactory::getVerifier;
using testing::HasSubstr;
using testing::ThrowsMessage;
using tolvaren::test::TestDefdaten;

class Verifiers : public testing::Test {
protected:
    // Turns the error enum into its number, so the tables can state plain ids. A feldtyp that does
    // not exist throws in getVerifier and never yields a number.
    int check(std::string_view feldtyp, std::string_view wert) const
    {
        return static_cast<int>(getVerifier(feldtyp).check(wert, &defdaten));
    }

    /// Values with their error ids.
    void expectIds(std::string_view feldtyp, std::initializer_list<std::pair<std::string, int>> faelle) const
    {
        for (const auto& [wert, fehlerId] : faelle) {
            EXPECT_EQ(check(feldtyp, wert), fehlerId) << feldtyp << ' ' << wert;
        }
    }

    // Tries all 36 digits and capitals in the last place and expects exactly the given one to
    // pass. It suits only numbers whose last character is fully fixed by the rest, and gueltig
    // must not be empty, since back() needs a character.
    void expectOnlyThisLastCharacter(std::string_view feldtyp, const std::string& gueltig) const
    {
        std::string wert = gueltig;
        for (const char letztes : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
            wert.back() = letztes;
            EXPECT_EQ(check(feldtyp, wert) == 0, wert == gueltig) << wert;
        }
    }

    // gtest builds a new fixture for each test, so changes to these tables do not reach the next
    // test.
    TestDefdaten defdaten;
};

TEST_F(Verifiers, AreFoundByTheirExactName)
{
    // convert hands the value back untouched and without a message; it does not check it.
    EXPECT_EQ(getVerifier("IBAN").convert("x", nullptr), (KonvertierungsErgebnis{"x", ""}));
    EXPECT_THROW(getVerifier("iban"), std::runtime_error);
}

TEST_F(Verifiers, BankDetails)
{
    // The shape comes first: 8 or 11 characters pass, the 9 of TOLVDEM1X give 101. Small letters
    // are accepted except in the country code, so tolvYTm1xxx passes and TOLVdeM1 gives 102.
    expectIds("BIC", {{"TOLVDEM1", 0},
                      {"tolvYTm1xxx", 0},
                      {"TOLVDEM1X", 101},
                      {"T0LVDEM1", 101},
                      {"", 101},
                      {"TOLVUS33", 102},
                      {"TOLVdeM1", 102}});
    // The numbers follow the depth of the check: 601 for the shape, 602 for the country, 603 for
    // its length or account part, 604 for the check digits. The last value is the first one with
    // its final 89 turned into 98.
    expectIds("IBAN", {{"DE58123456780123456789", 0},
                       {"FR411234567890ABC1234567890", 0},
                       {"FR411234567890abc1234567890", 0},
                       {"BE44103407356132", 0}, // The national check digits are not looked at.
                       {"DE58 123456780123456789", 601},
                       {"US58123456780123456789", 602},
                       {"de58123456780123456789", 602},
                       {"DE5812345678012345678", 603},
                       {"DE44123456780000000000", 603},
                       {"DE58123456780123456798", 604}});
}

TEST_F(Verifiers, ShortDatesAndMailAddresses)
{
    expectIds("DATUM_MMJJ", {{"12.21", 0}, {"00.21", 401}, {"13.21", 401}, {"1.21", 401}, {"12.2021", 401}, {"", 401}});
    // Year 00 counts as a leap year and 01 does not, which is why 29.02. passes in only one of
    // them.
    expectIds("DATUM_TTMMJJ", {{"29.02.00", 0},
                               {"31.01.21", 0},
                               {"29.02.01", 401},
                               {"31.04.21", 401},
                               {"32.04.21", 401},
                               {"00.01.21", 401},
                               {"01.13.21", 401},
                               {"01-01-21", 401}});
    // A domain needs no dot, but a part of it may have at most 63 characters and may not end in a
    // hyphen. The trailing line break is tested because a pattern's end anchor can overlook it.
    expectIds("EMail", {{"a.b+c@post-1.example", 0},
                        {"a@b", 0},
                        {"a@b-.example", 501},
                        {"a@b.", 501},
                        {"ä@b", 501},
                        {"a@b\n", 501},
                        {"a@" + std::string(63, 'b'), 0},
                        {"a@" + std::string(64, 'b'), 501}});
}

TEST_F(Verifiers, IdentifyingNumbers)
{
    // Repeats are counted in the first ten digits only; the eleventh is the check digit. So
    // 12345678903 has no repeat although 3 appears twice in all. In 89106373438 the 3 stands three
    // times among the ten, but never side by side, and that is allowed.
    expectIds("IDNr", {{"89106373438", 0},
                       {"8910637343x", 701},
                       {"12345678903", 702}, // No digit twice,
                       {"11223456780", 702}, // two digits twice,
                       {"12131415670", 702}, // one four times,
                       {"12955570864", 702}, // one three times in a row.
                       {"8910637343", 703},
                       {"89106373439", 704},
                       {"01234567888", 705}});
    // There is no rule on repeated digits here: 12345678903 passes, while IDNr refuses it with
    // 702.
    expectIds("Verfahrenskennung", {{"12345678903", 0}, {"1", 1201}, {"01234567888", 1202}, {"12345678904", 1203}});
    // The three digits after EU are checked on their own: 004 and 276 pass, 277 gives 1303.
    expectIds("Registrierungsnummer", {{"EU004123454", 0},
                                       {"EU276123401", 0},
                                       {"EU27612340", 1301},
                                       {"DE276123401", 1302},
                                       {"EU277123401", 1303},
                                       {"EU276123400", 1304}});
    expectIds("FAMKASchluessel", {{"FK123456788", 0}, {"FK12345678", 1401}, {"F", 1401}, {"FK123456789", 1402}});
    expectIds("FAMKASchluesselNurNumerischerTeil", {{"123456788", 0}, {"FK123456788", 1501}, {"123456789", 1502}});
}

TEST_F(Verifiers, TaxNumbersOfEachMethodInBothForms)
{
    // The stored form puts the state in front and a 0 in fifth place: 181/815/08155@91 becomes
    // 9181, 0, 815, 08155. The leading 0 of 013 in the second pair exists only for display and is
    // not stored.
    const std::pair<const char*, const char*> faelle[] = {
        {"9181081508155", "181/815/08155@91"},
        {"2613081508153", "013 815 08153@26"},
        {"2722081508154", "22/815/08154@27"},
        {"5133081508159", "133/8150/8159@51"},
    };
    const IFeldtypVordefiniert& verifier = getVerifier("Steuernummer");
    for (const auto& [intern, darstellung] : faelle) {
        expectOnlyThisLastCharacter("Steuernummer", intern);
        EXPECT_EQ(verifier.convert(darstellung, &defdaten), (KonvertierungsErgebnis{intern, ""}));
        EXPECT_EQ(verifier.convertBack(intern, &defdaten), (KonvertierungsErgebnis{darstellung, ""}));
    }
}

TEST_F(Verifiers, TaxNumbersAreCheckedAgainstTheDefinitionData)
{
    // 2722081508154 matches the second pattern over its whole length and is refused with 1004,
    // although its check digit is right.
    defdaten.laender[27].negativmuster = {{"2722", ""}, {"27220815.*", ""}};
    // A method name that no code knows gives error 1005 for the value; it does not throw.
    defdaten.laender[51].verfahren.bezeichnung = "unbekannt";
    // The 1001 cases are a number one digit short and one with a 1 in the fifth place, where a 0
    // belongs. 9181000008155 has 000 as its district and gives 1003.
    expectIds("Steuernummer", {{"918108150815", 1001},
                               {"9181181508155", 1001},
                               {"7781081508155", 1002},
                               {"9181000008155", 1003},
                               {"2722081508154", 1004},
                               {"5133081508159", 1005}});
    expectIds("Bundessteuernummer",
              {{TestDefdaten::Bundessteuernummer, 0}, {"9116081508150", 301}, {TestDefdaten::Steuernummer, 301}});
    expectIds("Bundesfinanzamtsnummer", {{"9181", 0}, {"918", 201}, {"7781", 202}});
    expectIds("Laenderkuerzel", {{"BY", 0}, {"XX", 801}});

    // Without definition data, checks that depend on it are skipped. Keiner then means only that
    // nothing was found: the three types below accept even a question mark.
    EXPECT_EQ(getVerifier("Steuernummer").check("7700000000000", nullptr), FeldtypFehler::Keiner);
    for (const char* feldtyp : {"Bundessteuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel"}) {
        EXPECT_EQ(getVerifier(feldtyp).check("?", nullptr), FeldtypFehler::Keiner);
    }
}

TEST_F(Verifiers, BrokenDefinitionDataThrow)
{
    // A missing factor, a surplus summand and a malformed pattern are faults of the data, not of
    // the value. They throw, so that a user is not told that the number is wrong.
    defdaten.laender[91].verfahren.faktoren.pop_back();
    defdaten.laender[26].verfahren.summanden.push_back(1);
    defdaten.laender[27].negativmuster = {{"(", ""}};
    const std::pair<std::string, std::string> faelle[] = {
        {"9181081508155", "Faktoren"}, {"2613081508153", "Summanden"}, {"2722081508154", "Negativmuster \"(\""}};
    for (const auto& fall : faelle) {
        EXPECT_THAT([&] { check("Steuernummer", fall.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fall.second)));
    }
}

TEST_F(Verifiers, AFailedTaxNumberConversionKeepsTheValue)
{
    const IFeldtypVordefiniert& verifier = getVerifier("Steuernummer");
    // The bracket has a special meaning in regular expressions. As a separator it must lead to the
    // usual message and not to an exception; 22/815/08154@27 no longer fits because its slash is
    // not the separator any more.
    defdaten.laender[27].formatierung.trenner1 = "(";
    for (const char* wert :
         {"181/815/08155@", "181/815/08155@BY", "181-815-08155@91", "281/815/08155@91", "22/815/08154@27"}) {
        // The value comes back as it was entered, and the message still contains its placeholder
        // for the field name.
        EXPECT_EQ(
            verifier.convert(wert, &defdaten),
            (KonvertierungsErgebnis{wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}));
    }
    EXPECT_EQ(verifier.convertBack("9181081508150", &defdaten),
              (KonvertierungsErgebnis{"9181081508150", "Konvertiere nur gültige Steuernummmern."}));
    // A value without any @ part throws, while an empty or wrong one after the @ only gives a
    // message. convertBack also throws without definition data, although check accepts that.
    EXPECT_THROW(verifier.convert("181/815/08155", &defdaten), std::runtime_error);
    EXPECT_THROW(verifier.convertBack(TestDefdaten::Steuernummer, nullptr), std::runtime_error);
}

TEST_F(Verifiers, UnitValueFileNumbersOfEachMethodAndLayout)
{
    // The stored number is the state's leading digits followed by those of the display form:
    // 384/123-1-45678.2 for NW becomes 5 and then 3841231456782. Blank, dot, hyphen and slash are
    // all accepted as separators, even mixed, and NI does without them.
    const std::tuple<const char*, const char*, const char*> faelle[] = {
        {"910212345678912347", "102/123/4567/891/234/7", "BY"},
        {"304612398712345672", "046 123.987-1234/5672", "BB"},
        {"280112345678912340", "01/123/4567/891/234/0", "BW"},
        {"231112345678912343", "1112345678912343", "NI"},
        {"264712345678912346", "47 123 4 56789 1234 6", "HE"},
        {"119012345671", "90/123/45671", "BE"},
        {"217112385671", "71/123/85671", "SH"},
        {"53841231456782", "384/123-1-45678.2", "NW"},
    };
    const IFeldtypVordefiniert& verifier = getVerifier("EinheitswertAktenzeichen");
    for (const auto& [intern, darstellung, kuerzel] : faelle) {
        // convert accepts only a state that the definition data contain, so each case enters its
        // own abbreviation first.
        defdaten.laender[0].kuerzel = kuerzel;
        const std::string land = std::string("@") + kuerzel;
        EXPECT_EQ(kuerzelZu(bundeslandschluesselVon(intern).value_or(0)), kuerzel);
        expectOnlyThisLastCharacter("EinheitswertAktenzeichen", intern);
        EXPECT_EQ(verifier.convert(darstellung + land, &defdaten), (KonvertierungsErgebnis{intern, ""}));
        // convertBack may choose other separators than the text above, so only the way there and
        // back is compared. It leaves out the state, which has to be appended again before
        // convert.
        EXPECT_EQ(verifier.convert(verifier.convertBack(intern, nullptr).wert + land, &defdaten).wert, intern);
    }
}

TEST_F(Verifiers, UnitValueFileNumbersThatAreRefused)
{
    // 1601 stands for a wrong shape, such as a number starting like a Bavarian one but with only
    // 12 digits. 1602 is an office that does not exist, as 91 in place of Berlin's 90, and 1603 a
    // wrong check digit.
    expectIds("EinheitswertAktenzeichen", {{"", 1601},
                                           {"9", 1601},
                                           {"779012345671", 1601},
                                           {"910212345671", 1601},
                                           {"217112384991", 1601},
                                           {"217189985671", 1601},
                                           {"53841232456782", 1601},
                                           {"119112345671", 1602},
                                           {"930212345678912347", 1602},
                                           {"090212345678912347", 1602},
                                           {"119012345672", 1603}});

    const IFeldtypVordefiniert& verifier = getVerifier("EinheitswertAktenzeichen");
    const std::string text = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";
    // A single separator between two groups is optional, a doubled one is refused.
    EXPECT_EQ(verifier.convert("102//123/4567/891/234/7@BY", &defdaten).meldung, text);
    EXPECT_EQ(verifier.convertBack("1", nullptr).meldung, "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + text);
    defdaten.laender[0].kuerzel = "XX";
    // An unusable state throws std::invalid_argument, unlike an unusable number, which gives a
    // message. The last value has no state at all.
    for (const char* wert : {"90/123/45671@BE", "90/123/45671@XX", "90/123/45671"}) {
        EXPECT_THROW(verifier.convert(wert, &defdaten), std::invalid_argument) << wert;
    }
    EXPECT_THROW(verifier.convert("102/123/4567/891/234/7@BY", nullptr), std::invalid_argument);
}

TEST_F(Verifiers, CheckDigitOperationsTakeTextsOfAnyShape)
{
    // The second argument is the position of the check digit, counted from 1, so the text may go
    // on behind it. A known method that does not fit gives false, an unknown one throws.
    EXPECT_TRUE(pruefeEWAzPruefziffer("119012345671@BE", 12, "11er-Verfahren"));
    EXPECT_FALSE(pruefeEWAzPruefziffer("119012345671", 12, "A1-Verfahren"));
    EXPECT_THROW(pruefeEWAzPruefziffer("119012345671", 12, "A4-Verfahren"), std::invalid_argument);

    // The same 8 ends the valid key 123456788 in the test above.
    EXPECT_EQ(famkaPruefziffer("12345678"), "8");
    EXPECT_THROW(famkaPruefziffer(""), std::invalid_argument);
    EXPECT_THAT([] { pruefeFamkaPruefziffer("1234567x8"); },
                ThrowsMessage<std::invalid_argument>("Der uebergebene Wert '1234567x8' ist fehlerhaft."));
}

TEST_F(Verifiers, VatNumbersOfEveryState)
{
    std::set<std::string> staaten;
    for (const std::string wert :
         {"ATU63608377",    "BE0660510315",   "BG362200628",   "CY16659533K",   "CZ82284067",    "CZ680796215",
          "CZ7559173809",   "DE603683993",    "DK81988072",    "EE109115676",   "EL692903194",   "ES74988629G",
          "ESY5751340C",    "FI19136864",     "FR08953199534", "GB298761201",   "HR15626764971", "HU79430834",
          "IE2572517B",     "IE1P58338U",     "IE3270307DD",   "IT79813710914", "LU07385574",    "LV44017283606",
          "MT92141836",     "NL0+*546132B61", "PL1660872132",  "PT426192826",   "RO75127",       "RO582835984",
          "SE215098948701", "SI21353280",     "SK9535515022"}) {
        expectOnlyThisLastCharacter("UStIdNr", wert);
        // Collects the state prefixes for the count at the end. LT occurs only in the second list,
        // so both lists are needed to reach all states.
        staaten.insert(wert.substr(0, 2));
    }
    // These have more than one way to be right.
    for (const std::string wert : {"BG0045126618", "BG8001294602", "CZ475119044", "ESA8941764F", "ESA89417646",
                                   "FR8F707098406", "FRYL915853667", "GB820084409970", "GBGD499", "GBHA500",
                                   "LT314183212", "LT677025112", "LT201740070014", "LV18108674056", "NL532678771B01"}) {
        EXPECT_EQ(check("UStIdNr", wert), 0) << wert;
        staaten.insert(wert.substr(0, 2));
    }
    // A state added to the validators without a sample number here makes this fail.
    EXPECT_EQ(staaten.size(), getUstIdNrValidatoren().size());
}

TEST_F(Verifiers, VatNumbersThatAreRefused)
{
    expectIds(
        "UStIdNr",
        {{"de603683993", 901}, {"DE 603683993", 901}, {"DE60368399", 902}, {"RO7300", 903}, {"NL1234567890123", 904}});
    // This type takes the nine digits alone: the prefix DE is a wrong shape, a leading 0 gives
    // 1102 and a wrong last digit 1103.
    expectIds("deutscheUStIdNr", {{"603683993", 0}, {"DE603683993", 1101}, {"003683993", 1102}, {"603683994", 1103}});

    // Most of these have the right check digits and break another rule of their state.
    for (const char* wert :
         {"GR692903194",    "BE630074683",    "BE2673982370",   "CZ324823841",    "EE808837310", "EL08743115",
          "ESQ40444036",    "FRI8707098406",  "GB012345620",    "GB298761201000", "GBGD500",     "GBHA499",
          "IE4430628ET",    "IE1+58338U",     "LT314183202",    "LV18138674056",  "MT48552060",  "NL532678771B00",
          "NL227120119B99", "NL004495445B+1", "SE215098948702", "SK0878236568"}) {
        EXPECT_EQ(check("UStIdNr", wert), 905) << wert;
    }
}

/// Numbers that a general-purpose library of check digits judges otherwise. Here the rules of the tax offices hold;
/// each case stands for many random numbers that fell the same way. Elsewhere the two agree.
TEST_F(Verifiers, DeliberateDifferencesFromGeneralValidators)
{
    // The reasons can be read off the digits. CZ482109434 has month 21, which is 1 + 20.
    // CZ000229380 is 29 February of year 00. LV26110716887 starts with 26.11.07.
    const struct {
        const char* feldtyp;
        const char* wert;
        int fehlerId;
        const char* grund;
    } faelle[] = {
        {"BIC", "TOLVELM1", 102, "EL names Greece only in VAT numbers"},
        {"BIC", "TOLVJEM1", 102, "not a country of the list"},
        {"IBAN", "BE59720046002124", 0, "national check digits are not looked at"},
        {"IBAN", "ES8247014768297468965842", 0, "national check digits are not looked at"},
        {"IBAN", "NO4164536276564", 0, "national check digits are not looked at"},
        {"IBAN", "DE20251203750000000000", 603, "German account 0000000000"},
        {"IDNr", "84159993074", 702, "a digit three times in a row"},
        {"UStIdNr", "BE5193556578", 905, "first digit above 1"},
        {"UStIdNr", "CZ880204429", 905, "nine-digit birth number after 1953"},
        {"UStIdNr", "CZ482109434", 905, "month shifted by 20"},
        {"UStIdNr", "CZ000229380", 0, "year 00 is a leap year"},
        {"UStIdNr", "ESP16483596", 905, "P takes a letter"},
        {"UStIdNr", "ESW09064353", 905, "W takes a letter"},
        {"UStIdNr", "ESJ9403195B", 905, "J takes a digit"},
        {"UStIdNr", "ESU0225506E", 905, "U takes a digit"},
        {"UStIdNr", "FR04268727116", 0, "the SIREN's own check digit is not looked at"},
        {"UStIdNr", "FR7E398538329", 0, "the SIREN's own check digit is not looked at"},
        {"UStIdNr", "GB307341542", 905, "remainder 55"},
        {"UStIdNr", "GBGD888812326", 905, "eleven characters"},
        {"UStIdNr", "IE1916730DJ", 905, "ninth character after I"},
        {"UStIdNr", "IE0*72004D", 905, "'*' only in NL"},
        {"UStIdNr", "LT202544813", 0, "second weights also when the first remainder is not 10"},
        {"UStIdNr", "LV26110716887", 0, "begins with a date"},
        {"UStIdNr", "MT64018845", 905, "check number 37 too high"},
        {"UStIdNr", "NL225620941B01", 905, "suffix 01"},
        {"UStIdNr", "NL091564171B99", 905, "suffix 99"},
        {"UStIdNr", "PT093028784", 0, "first digit 0"},
        {"UStIdNr", "RO868", 903, "fewer than five digits"},
        {"UStIdNr", "RO052247", 0, "first digit 0"},
        {"UStIdNr", "SK4708139601", 905, "third digit 0"},
        {"UStIdNr", "SK0310037409", 905, "first digit 0"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(check(fall.feldtyp, fall.wert), fall.fehlerId) << fall.wert << ": " << fall.grund;
    }
}

TEST_F(Verifiers, CzechBirthNumbersDoNotLieInTheFuture)
{
    for (const int jahr : {2039, 2040}) {
        // The clock is not handed to check; it takes effect simply by existing, so it has to live
        // until the check is done.
        const tolvaren::platform::FixedClock uhr({.year = jahr});
        // The digits 400101 mean 1 January of year 40. With ten digits this is 2040 and not 1940,
        // since numbers up to 1953 have nine. It is refused in 2039 and valid a year later.
        EXPECT_EQ(check("UStIdNr", "CZ4001010002"), jahr < 2040 ? 905 : 0);
    }
}

} // namespace
} // namespace dravikrules_39_0
