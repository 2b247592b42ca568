/*
 * Checks how testfallText spells an identifier and what TestfallAufruf logs about a validation
 * call. A TestfallAufruf is built around the call, hands out through getErgebnis the sink that the
 * call should use, and writes data, mode and findings as one Testfall element when its scope ends.
 * The fixture holds the objects it is built from, and the recording logger keeps the lines for
 * comparison.
 */
#include "rules/runtime/dxml/testfall_aufruf.h"
#include "rules/runtime/dxml/testfall_dokument.h"
#include "rules/runtime/run/validierungs_modus.h"
#include "tests/rules/testform.h"
#include "tests/support/recording_logger.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Id = RtExternalIdentifier;

TEST(Testfall, NamesIdentifiersWithAnyNumberOfIndices)
{
    // Too few indices leave a level empty: {1, 3} on three levels fills the first and the last,
    // and {5} on two fills the first. A surplus index is added as a level without a name.
    // Untersachbereich 0 is written as "/[0]", which keeps it apart from none at all, "/[]".
    EXPECT_EQ(testfallText(Id("/A/B/C", {1, 2, 3})), "/[]/A[1]/B[2]/C[3]");
    EXPECT_EQ(testfallText(Id("/A/B/C", {1, 3})), "/[]/A[1]/B[]/C[3]");
    EXPECT_EQ(testfallText(Id("/A/B/C", {1, 2, 3, 4})), "/[]/A[1]/B[2]/C[3]/[4]");
    EXPECT_EQ(testfallText(Id("/A/B", {5}, 0)), "/[0]/A[5]/B[]");
    EXPECT_EQ(testfallText(Id("", {})), "/[]");
}

struct TestfallAufrufTest : testing::Test {
    DatenImpl daten;
    ApplikationsBedingungen bedingungen;
    ErgebnisFacade ergebnis;
    // The date is fixed because the dump contains it, day first, as 05.03.2021.
    ValidierungsModus modus{.aktuellesDatumFuerTest = datumAus(5, 3, 2021)};
    tolvaren::test::RecordingLogger logger;
};

TEST_F(TestfallAufrufTest, LogsTheWholeCallAlsoWhenItThrows)
{
    const Id name("/Kopf/Name", {1, 1});
    const IdentifierMenge felder{Id("/Kopf", {0})};
    // The expected dump names this field but does not contain its value.
    daten.addWert(name, "geheim");
    bedingungen["Probe"] = nullptr;
    modus.regelart = Regelart::HINWEIS;
    modus.darstellungsInformation.setWert("WertWahr", "Privat", "ja");

    // The exception leaves the lambda while aufruf is alive, so the finding added just before must
    // still reach the dump during unwinding.
    const auto rufeAuf = [&] {
        TestfallAufruf aufruf(daten, &felder, bedingungen, ergebnis, modus, logger, testform::validierung());
        aufruf.getErgebnis().addHinweis({"Regel", "7", name, "a < b", Kategorie::AUSLASSUNGS_FEHLER});
        throw std::runtime_error("Abbruch");
    };
    EXPECT_THROW(rufeAuf(), std::runtime_error);

    // The finding must also have been passed on to the sink of the caller.
    EXPECT_EQ(ergebnis.getEintraege().size(), 1);
    EXPECT_THAT(
        logger.lines,
        ElementsAre(HasSubstr("'WertWahr' wurde fuer das Feld 'Privat' definiert."),
                    R"(Validierungsergebnis (probe_Test_2021 1.0): )"
                    R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
                    R"(<Feld name="/[]/Kopf[0]"/><ApplBed appl="Probe"/><DarstellungsInfo WertWahr="ja" />)"
                    R"(<Modus pruefungsart="gesamtPruefung" regelart="HINWEIS" aktuellesDatumFuerTest="05.03.2021"/>)"
                    R"(<Daten><Feld name="/[]/Kopf[1]/Name[1]"/></Daten><Ergebnis>)"
                    R"(<Fehler name="/[]/Kopf[1]/Name[1]" meldungsart="Hinweis" id="7" regel="Regel" )"
                    R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="a &lt; b"/></Ergebnis></Testfall>)"));
}

TEST_F(TestfallAufrufTest, ADumpThatFailsIsOnlyALogLine)
{
    // Without a date the dump cannot be built. The inner block ends the life of aufruf before the
    // lines are compared, and no exception may leave it.
    modus.aktuellesDatumFuerTest = {};
    {
        const TestfallAufruf aufruf(daten, nullptr, bedingungen, ergebnis, modus, logger, testform::validierung());
    }
    EXPECT_THAT(logger.lines, ElementsAre(HasSubstr("1.0): Beim Erstellen der Debug-Ausgabe")));
}

TEST_F(TestfallAufrufTest, StaysOutOfTheWayWithoutTheDebugLevel)
{
    LoggerImpl still;
    TestfallAufruf aufruf(daten, nullptr, bedingungen, ergebnis, modus, still, testform::validierung());
    // Comparing addresses shows that the given sink itself is handed out, with nothing put in
    // front of it.
    EXPECT_EQ(&aufruf.getErgebnis(), &ergebnis);
}

} // namespace
} // namespace dravikrules_39_0
