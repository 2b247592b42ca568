/*
 * Tests how tax numbers are displayed and how their check digits are verified. The first test puts
 * each number into an example and sends it through the checker once for each possible last digit.
 * The second asks the office table directly which method it picks.
 */
#include "host/services/checker.h"
#include "host/services/tax_offices.h"
#include "tests/end_to_end/command.h"

namespace tolvaren::test {
namespace {

TEST(TaxOffices, EachLandAcceptsItsNumberAndNoOtherCheckDigit)
{
    // The first four digits are the office, and the last is the one valid check digit. The second
    // string is the expected display form.
    const std::pair<std::string, std::string> numbers[] = {
        {"1010081508182", "010/815/08182"}, {"1121081508150", "21/815/08150"},  {"2129081508158", "29/815/08158"},
        {"2202081508156", "02/815/08156"},  {"2324081508151", "24/815/08151"},  {"2475081508152", "75 815 08152"},
        {"2613081508153", "013 815 08153"}, {"2722081508154", "22/815/08154"},  {"2893081508152", "93815/08152"},
        {"3048081508155", "048/815/08155"}, {"3101081508154", "101/815/08154"}, {"3201012312340", "201/123/12340"},
        {"4079081508151", "079/815/08151"}, {"4151081508156", "151/815/08156"}, {"5133081508159", "133/8150/8159"},
        {"9181081508155", "181/815/08155"},
    };
    const host::Module module(TOLVAREN_BINARY_DIR "/lib/Tolvaren_2021.so");
    host::Checker checker(module);
    const std::string trader = example("haendler");

    for (const auto& [number, displayForm] : numbers) {
        EXPECT_EQ(host::TaxOffices().konvertiereSteuernummer(number), displayForm);
        for (const char checkDigit : std::string_view("0123456789")) {
            // The office in the form has to follow the number: 1010081508182 also needs ">1010<".
            // The angle brackets restrict that match to an element holding nothing but the office.
            const std::string input = replaced(replaced(trader, "9181081508155", number.substr(0, 12) + checkDigit),
                                               ">9181<", ">" + number.substr(0, 4) + "<");
            host::Request request(input);
            EXPECT_EQ(checker.check(request).accepted(), checkDigit == number.back()) << number << ' ' << checkDigit;
        }
    }
}

TEST(TaxOffices, BerlinChoosesItsMethodByOfficeAndDistrict)
{
    const auto usesMethodN = [](int office, int district) {
        // The fourth factor is enough to tell the methods apart here.
        return host::TaxOffices().getPruefziffernverfahren(11, office, district).faktoren.at(3) == 9;
    };
    // The pairs sit on both sides of a border: districts 29 and 30 at office 1116, 683 and 684 at
    // office 1119.
    EXPECT_TRUE(usesMethodN(1131, 1));
    EXPECT_TRUE(usesMethodN(1116, 29));
    EXPECT_TRUE(usesMethodN(1119, 684));
    EXPECT_FALSE(usesMethodN(1116, 30));
    EXPECT_FALSE(usesMethodN(1119, 683));
    EXPECT_FALSE(usesMethodN(1122, 300));
}

} // namespace
} // namespace tolvaren::test
