/*
 * Plays log calls, settings and look-ups against the fixture's host object and checks what arrives
 * there or comes back. The log and settings tests pass a null context and still reach this host,
 * so a setting written to host.settings takes effect at once. Office addresses come from the
 * fixture's definition data instead. The PDF file name test uses no fixture, because the name
 * depends on the three arguments alone.
 */
#include "plugin/base/host/logger_adapter.h"
#include "plugin/base/print_utils.h"
#include "plugin/envelope/envelope_namespace.h"
#include "plugin/validation/defdaten_steuernummer.h"
#include "tests/plugin/fixture.h"

namespace zaro::qir2 {
namespace {

using HostAccess = PluginTest;

TEST_F(HostAccess, EngineLinesReachTheHostAtItsLevels)
{
    {
        // The inner braces end the scope before the expectation, because the destructor of trace
        // writes the closing line.
        const ScopeTrace trace(iface::LogLevel::Info, "f");
        QirLoggerAdapter logger(nullptr);
        logger.trace("t");
        logger.debug("d");
        logger.info("i");
        logger.warn("w");
        logger.error("e");
        logger.fatal("");
    }
    // Debug and info both arrive as 1, and error and fatal both as 4. An empty text still yields a
    // line with the prefix.
    EXPECT_THAT(host.lines, ElementsAre("2 {{ Einstieg >>f<<", "0 QIR  t", "1 QIR  d", "1 QIR  i", "3 QIR  w",
                                        "4 QIR  e", "4 QIR  ", "2 }} Ausstieg >>f<<"));
}

TEST_F(HostAccess, DetailLoggingIsOffUnlessSet)
{
    EXPECT_FALSE(QirLoggerAdapter(nullptr).isDebugEnabled());
    EXPECT_FALSE(QirLoggerAdapter(nullptr).isTraceEnabled());
    EXPECT_TRUE(QirLoggerAdapter(nullptr).isInfoEnabled());
    host.settings[iface::setting::DetailLog] = true;
    EXPECT_TRUE(QirLoggerAdapter(nullptr).isTraceEnabled());
}

TEST_F(HostAccess, OnlyEnvelopeVersion11HasANamespace)
{
    EXPECT_EQ(getEnvelopeVersion(nullptr), 8);
    // Without a setting the version is 8, which has no namespace and gives this fixed text instead
    // of an error.
    EXPECT_EQ(getEnvelopeNamespace(nullptr), "Nicht unterstuetzt");
    host.settings[iface::setting::EnvelopeVersion] = 11;
    EXPECT_EQ(getEnvelopeNamespace(nullptr), "http://dravik.example/dravikxml/schema/v11");
}

TEST_F(HostAccess, OfficeAddressEndsWithTheName)
{
    const DefdatenSteuernummerImpl defdaten(definitionsdaten);
    EXPECT_THAT(defdaten.getFinanzamtAdresse(9181), testing::FieldsAre("Weg 1", "80000", "Ort", "Finanzamt 9181"));
    // An unknown office number gives four empty parts, not a failure.
    EXPECT_THAT(defdaten.getFinanzamtAdresse(1), testing::FieldsAre("", "", "", ""));
}

TEST(PdfFileName, TakesTheTicketOnlyForSeveralBlocks)
{
    using PrintUtils::getPdfFileName;
    // With false the ticket is neither used nor checked, so "../T1" passes and %t stays.
    EXPECT_EQ(getPdfFileName("x/%t.pdf", "../T1", false), "x\\%t.pdf");
    EXPECT_EQ(getPdfFileName("x/%t/%t.pdf", "T1", true), "x\\T1\\T1.pdf");
    // Without %t the ticket goes before the extension after an underscore, or to the end if there
    // is no extension.
    EXPECT_EQ(getPdfFileName("C:\\out\\druck.pdf", "T1", true), "C:\\out\\druck_T1.pdf");
    EXPECT_EQ(getPdfFileName("druck", "Tä..1", true), "druck_Tä..1");
    // Separators, a colon, a name of dots alone and control characters make the whole name empty,
    // with or without %t. Dots inside a longer ticket are accepted, as "Tä..1" shows.
    for (const char* ticket : {"../../x", "a\\b", "C:", ".", "..", "a\nb", "\x7f"}) {
        EXPECT_EQ(getPdfFileName("x/%t/druck.pdf", ticket, true), "") << ticket;
        EXPECT_EQ(getPdfFileName("druck.pdf", ticket, true), "") << ticket;
    }
}

} // namespace
} // namespace zaro::qir2
