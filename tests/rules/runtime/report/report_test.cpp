/*
 * Checks how findings travel through a chain of sinks and what the loggers write. Each decorator
 * is built on the next sink and passes findings on to it, so the order in which they are stacked
 * decides what each one sees.
 */
#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/report/validation_logger.h"
#include "tests/support/recording_logger.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::MatchesRegex;

TEST(Ergebnis, DecoratorsRecordAndFilterOnTheWayToTheSink)
{
    ErgebnisFacade senke;
    SornErgebnisImpl filter(senke);
    // The recorder stands in front of the filter and therefore keeps all three findings, while
    // only one of the two errors reaches the sink.
    ErgebnisWrapper protokoll(filter);
    const RtExternalIdentifier feld("/A/B", {1, 1});

    protokoll.addHinweis({"/A/Regel", "1", feld, "Hinweis", Kategorie::WERT_FEHLER});
    protokoll.addFehler({"formalePruefung", "testIDNummer", feld, "Test", Kategorie::WERT_FEHLER});
    protokoll.addFehler({"/A/Regel", "2", feld, "Fehler", Kategorie::WERT_FEHLER});

    EXPECT_EQ(protokoll.getProtokoll().size(), 3);
    EXPECT_THAT(senke.getEintraege(), ElementsAre(Field(&ErgebnisEintrag::art, Meldungsart::Hinweis),
                                                  Field(&ErgebnisEintrag::art, Meldungsart::Fehler)));
    // The count matches the two calls of addFehler, although the Hinweis has the same category.
    EXPECT_EQ(protokoll.getAnzahl(Kategorie::WERT_FEHLER), 2);
    EXPECT_EQ(protokoll.getAnzahl(Kategorie::AUSLASSUNGS_FEHLER), 0);
}

TEST(SornLoggerImpl, AloneWritesOnlyWarningsAndWorse)
{
    // Capturing has to begin before the logger writes. The debug line must leave no trace in the
    // captured text.
    testing::internal::CaptureStderr();
    SornLoggerImpl logger;
    logger.debug("leise");
    logger.warn("laut");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARN::laut\n");
}

TEST(ValidationLogger, TimingsNameEveryOccurrenceButTheFirst)
{
    tolvaren::test::RecordingLogger log;
    ValidationLogger logger(log);
    logger.logVerstricheneZeit("Regel", 1, logger.starteZeitmessung());
    logger.logVerstricheneZeit("Regel", 2, logger.starteZeitmessung());
    // The measured times vary, so only their form is compared; the number in parentheses appears
    // from the second occurrence on.
    EXPECT_THAT(log.lines,
                ElementsAre(MatchesRegex("Regel: [0-9]+ microsec"), MatchesRegex(R"(Regel\(2\): [0-9]+ microsec)")));
}

} // namespace
} // namespace dravikrules_39_0
