/*
 * Runs the steps that generate a reference, generate a tele number and derive the recipient, then
 * compares the result object, the block and the request parameters. The reference is built from
 * the office, a four-letter name code, two digits and the tele number. Where the input lacks
 * digits random ones fill in, so those cases match a pattern.
 */
#include "plugin/ustt93/ordnungsmerkmal.h"
#include "tests/plugin/fixture.h"
#include "util/random.h"

namespace zaro::qir2 {
namespace {

using testing::MatchesRegex;
using ustt93::UStT93Ordnungsmerkmal;

class Anreichern : public PluginTest {
protected:
    Rueckgabe addReference(const char* empfaenger, const char* ort, bool addToBlock = true)
    {
        block.setHeader({.empfaenger = empfaenger});
        block.setOrdNrArt("O");
        block.addWert(feld("E3000901"), "Müller GmbH");
        block.addWert(feld("E3001201"), ort);
        block.setTelenummer("ABC");
        return run(AnreichernOrdnungsbegriff(std::make_unique<UStT93Ordnungsmerkmal>(meta), addToBlock));
    }
};

TEST(NamensKuerzel, TakesConsonantsThenVowelsThenX)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Schmidt & Partner", "YMDT"},
        {"Müller GmbH", "MLLR"},
        {"Eva Ott", "VTTO"},
        {"Wagner", "WNRE"},
        {"Ai", "IAXX"},
        {"", "XXXX"},
        {"Gebrüder S.-Ch", "YXXX"},
    };
    for (const auto& [name, kuerzel] : cases) {
        EXPECT_EQ(UStT93Ordnungsmerkmal::namensKuerzel(name, 4), kuerzel) << name;
    }
}

TEST_F(Anreichern, ReferenceJoinsOfficeNamePostcodeAndTeleNumber)
{
    // The office is trimmed and the last two digits of the postcode 80331 give 31.
    EXPECT_EQ(addReference(" 9198 ", "80331 Musterstadt"), Rueckgabe::Ok);
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "9198MLLR31ABC");
    EXPECT_EQ(block.getWert(feld("Ordnungsbegriff")), "9198MLLR31ABC");

    // "Haus 7" has one digit, so 7 is kept and the second is random. With addToBlock false the
    // reference is found in the StNr field.
    EXPECT_EQ(addReference("9198", "Haus 7", false), Rueckgabe::Ok);
    EXPECT_THAT(block.getWert(feld("StNr")), MatchesRegex("9198MLLR7[0-9]ABC"));
    EXPECT_EQ(addReference("9198", ""), Rueckgabe::Ok);
    EXPECT_THAT(ergebnis.getOrdnungsbegriff(), MatchesRegex("9198MLLR[0-9]{2}ABC"));

    // A three-digit office is refused, and the result stays empty because run() cleared it
    // beforehand.
    EXPECT_EQ(addReference("919", "80331"), Rueckgabe::InternerFehler);
    EXPECT_EQ(ergebnis.getOrdnungsbegriff(), "");
}

TEST_F(Anreichern, TeleNumberAvoidsWhatTheHostExcludes)
{
    // Excluding all but the first four characters of the alphabet makes an ignored exclusion very
    // likely to show.
    for (const char character : util::randomAlphabet.substr(4)) {
        definitionsdaten.telenummerAusschluesse.insert({character});
    }
    EXPECT_EQ(run(AnreichernTeleNummer(false)), Rueckgabe::Ok);
    EXPECT_THAT(ergebnis.getTelenummer(), MatchesRegex("[1-4]{3}"));
    EXPECT_EQ(block.getTelenummer(), ergebnis.getTelenummer());
    EXPECT_THAT(block.getWerte(), IsEmpty());
}

TEST_F(Anreichern, TransferGoesToTheLandOfTheOffice)
{
    EXPECT_EQ(run(AnreichernEmpfaenger()), Rueckgabe::InternerFehler);

    // An office number is translated to its Land, 9198 to BY, while an entry with id L keeps its
    // own Land. Both parts are trimmed.
    const std::array<const char*, 3> cases[] = {{"F", "9198", "BY"}, {" F ", " 9198 ", "BY"}, {"L", " NW ", "NW"}};
    for (const auto& [id, empfaenger, land] : cases) {
        setBlocks({"1"}).at(0).setHeader({.empfaengerId = id, .empfaenger = empfaenger});
        EXPECT_EQ(run(AnreichernEmpfaenger()), Rueckgabe::Ok);
        EXPECT_EQ(parameter.empfaenger, land);
        EXPECT_EQ(parameter.empfaengerId, "L");
    }
}

} // namespace
} // namespace zaro::qir2
