/*
 * Runs the checking steps on one block and compares the return code with the ids of the errors
 * they record. The block and parameters persist between the cases of a test, while run() empties
 * the result and the logged errors, so each case sets the fields it depends on. The key checks
 * also depend on services supplied by the fake host, which are withdrawn at the end of their
 * tests.
 */
#include "plugin/steps/block_checks.h"
#include "plugin/steps/vorsatz_checks.h"
#include "tests/plugin/fixture.h"

namespace zaro::qir2 {
namespace {

using BlockChecks = PluginTest;
using Ids = std::vector<std::string>;

TEST_F(BlockChecks, TestmerkerMustMatchExactly)
{
    parameter.testmerker = "700000004";
    EXPECT_EQ(run(CheckTestmerker("700000004")), Rueckgabe::Ok);
    // A mere prefix of the expected value is not enough.
    EXPECT_EQ(run(CheckTestmerker("70000000")), Rueckgabe::TestmerkerUngueltig);
}

TEST_F(BlockChecks, AuthenticationFieldFollowsTheTransmission)
{
    // An authenticated transmission needs a filled field, and blanks do not fill it (10442).
    // Without authentication the field must stay empty (10441).
    const struct {
        bool authentifiziert;
        const char* wert;
        Ids fehler;
    } cases[] = {{true, "X", {}}, {true, " \t", {"10442"}}, {false, "", {}}, {false, "X", {"10441"}}};
    block.setHeader({.nutzdatenTicket = "T"});
    for (const auto& [authentifiziert, wert, fehler] : cases) {
        parameter.authentifiziert = authentifiziert;
        block.addWert(feld("E3000013"), wert);
        EXPECT_EQ(run(CheckAuthentification(feld("E3000013"))),
                  fehler.empty() ? Rueckgabe::Ok : Rueckgabe::RegelFehler);
        EXPECT_EQ(fehlerIds(), fehler);
    }
    // This looks at the last case only, since earlier errors were cleared by run(). It shows that
    // the entry takes the ticket from the block's header.
    EXPECT_THAT(ergebnis.getFehler(),
                ElementsAre(ErgebnisEintrag{.nutzdatenticket = "T", .fachlicheId = "10441", .text = "Text 10441"}));
}

TEST_F(BlockChecks, EveryInsertedFieldIsNamed)
{
    block.addWert(feld("StNr"), "1");
    block.addWert(QIRIdentifier::fromPfad("/Fremd"), "1");
    // A field unknown to the metadata is only logged and does not fail the check.
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta)), Rueckgabe::Ok);
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 Unbekanntes Feld \"/Fremd\" - ")));

    block.addWert(feld("TeleNummer"), "ABC");
    // Even an empty value counts as inserted. The messages follow identifier order, not the order
    // of adding, so Ordnungsbegriff comes before TeleNummer.
    block.addWert(feld("Ordnungsbegriff"), "");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta)), Rueckgabe::EingefuegtesFeld);
    EXPECT_THAT(host.errors,
                ElementsAre(HasSubstr("\"/Vorsatz/Ordnungsbegriff\""), HasSubstr("\"/Vorsatz/TeleNummer\"")));
}

TEST_F(BlockChecks, RecipientIsTheOfficeOfTheTaxNumber)
{
    // The tax number set below begins with office 9198. Recipient 9199 therefore fails with type
    // S, but passes with type O, where the number is not compared. An unusable recipient yields
    // EmpfaengerUngueltig for either type, and "9198x" does so without recording an error.
    const struct {
        const char* id;
        const char* empfaenger;
        const char* ordNrArt;
        Rueckgabe code;
        Ids fehler;
    } cases[] = {
        {" F ", " 9198 ", "S", Rueckgabe::Ok, {}},
        {"F", "9199", "S", Rueckgabe::RegelFehler, {"10010"}},
        {"F", "9199", "O", Rueckgabe::Ok, {}},
        {"L", "BY", "S", Rueckgabe::RegelFehler, {"10422"}},
        {"F", "", "O", Rueckgabe::EmpfaengerUngueltig, {"10422"}},
        {"F", "1234", "S", Rueckgabe::EmpfaengerUngueltig, {"10010"}},
        {"F", "9198x", "O", Rueckgabe::EmpfaengerUngueltig, {}},
    };
    block.setStNr(" 9198081508155");
    for (const auto& [id, empfaenger, ordNrArt, code, fehler] : cases) {
        SCOPED_TRACE(empfaenger);
        block.setHeader({.empfaengerId = id, .empfaenger = empfaenger});
        block.setOrdNrArt(ordNrArt);
        EXPECT_EQ(run(CheckErklEmpfaenger()), code);
        EXPECT_EQ(fehlerIds(), fehler);
    }
}

TEST_F(BlockChecks, WayBackFitsTheWishForANotice)
{
    // Wish "1" needs a way back: INTERNET, or PK together with maker 200, where leading zeros do
    // not matter. Wish "2" allows no way at all. The last case shows that the maker alone does not
    // make an unknown way valid.
    const struct {
        const char* bescheid;
        const char* art;
        const char* hersteller;
        bool allowed;
    } cases[] = {
        {"1", "INTERNET", "", true}, {"1", "", "", false},      {"2", "", "", true},      {"2", "INTERNET", "", false},
        {"1", "PK", "00200", true},  {"1", "PK", "201", false}, {"1", "X", "200", false},
    };
    for (const auto& [bescheid, art, hersteller, allowed] : cases) {
        SCOPED_TRACE(std::string(bescheid) + art + hersteller);
        block.setRueckuebermittlung({.bescheid = bescheid, .art = art});
        parameter.herstellerId = hersteller;
        EXPECT_EQ(run(CheckRueckuebermittlungE()), allowed ? Rueckgabe::Ok : Rueckgabe::RegelFehler);
        EXPECT_EQ(fehlerIds(), allowed ? Ids() : Ids{"10150"});
    }
}

class KeyCheck : public PluginTest {
protected:
    Rueckgabe check(const char* schluessel, const char* bescheid = "1")
    {
        block.setRueckuebermittlung({.bescheid = bescheid, .schluessel = schluessel});
        return run(CheckSchluesselRueckuebermittlungE());
    }
};

TEST_F(KeyCheck, LongKeyIsDecodedForTheHostsChecker)
{
    host.validKey = "abcdef";
    // Blanks and line breaks around or within the key are dropped before decoding, so the host's
    // checker receives "abcdef".
    EXPECT_EQ(check(" YWJj\nZGVm "), Rueckgabe::Ok);
    // This key decodes as well, but to another value, so the code of the host's checker is passed
    // on. With wish "2" the same key is not checked.
    EXPECT_EQ(check("YWJjZGVn"), FakeHost::BadKey);
    EXPECT_EQ(check("YWJjZGVn", "2"), Rueckgabe::Ok);
    EXPECT_EQ(check(" "), Rueckgabe::Ok);
    // The first text has six characters and lacks its padding; the second holds a character
    // outside the Base64 alphabet.
    for (const char* noBase64 : {"YWJjZG", "YWJj*GVm"}) {
        EXPECT_EQ(check(noBase64), Rueckgabe::SchluesselUngueltig);
        EXPECT_THAT(host.errors, ElementsAre(HasSubstr("nicht in einer gueltigen Base64-Kodierung vor: ")));
    }
    // Without a checker from the host, a key that can be decoded is accepted.
    iface::setFactoryFuncById(iface::factory::SchluesselPruefer, nullptr);
    EXPECT_EQ(check("YWJjZGVn"), Rueckgabe::Ok);
}

TEST_F(KeyCheck, ShortKeyNeedsTwoKnownMakers)
{
    // A five-digit key is looked up as a maker id, and the sender's own id must be known as well.
    // Key 11111 fails for sender 33333 and passes for 22222.
    host.knownMakers = {"11111", "22222"};
    parameter.herstellerId = "33333";
    EXPECT_EQ(check("11111"), Rueckgabe::SchluesselUngueltig);
    parameter.herstellerId = "22222";
    EXPECT_EQ(check("11111"), Rueckgabe::Ok);
    EXPECT_EQ(check("33333"), Rueckgabe::SchluesselUngueltig);
    // Unlike the long key, a short one is refused when the host offers no lookup.
    iface::setFactoryFuncById(iface::factory::Hersteller, nullptr);
    EXPECT_EQ(check("11111"), Rueckgabe::SchluesselUngueltig);
}

} // namespace
} // namespace zaro::qir2
