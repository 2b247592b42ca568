/*
 * Feeds the validator declarations written as short field strings, such as "E3003303=1000
 * E3003304=1,00", and compares its findings and its log. checkAll judges a whole declaration,
 * check only the fields named to it; both put findings into a result object and lines into a
 * logger. The tests reduce findings to rule numbers or short descriptions and read from the log
 * which rules ran. To reach the error paths, a result object throws while a finding is being
 * added.
 */
#include "tests/forms/erklaerung.h"
#include "tests/support/recording_logger.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>
#include <utility>

namespace zaro_t93_2021::test {
namespace {

using namespace testing;
using tolvaren::test::RecordingLogger;

/// The rules that ran, as their timing lines name them.
std::vector<std::string> gelaufeneRegeln(const RecordingLogger& logger)
{
    std::vector<std::string> regeln;
    for (const std::string& zeile : logger.lines) {
        // A rule's timing line gives its name up to the colon. Lines starting with "Die " are left
        // out even with the same ending, as they would count as rules and upset the expected
        // numbers.
        if (zeile.ends_with(" microsec") && !zeile.starts_with("Die ")) {
            regeln.push_back(zeile.substr(0, zeile.find(':')));
        }
    }
    return regeln;
}

// Runs the partial check with both kinds of rules and gives each finding in the form "30639 Fehler
// E3003304 Wert".
std::vector<std::string> pruefeTeil(std::string_view werte, std::string_view namen)
{
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    validator().check(erklaerung(werte), felder(namen), {}, ergebnis, modusFuer(Regelart::ALLE), logger);
    std::vector<std::string> befunde;
    for (const ErgebnisEintrag& eintrag : ergebnis.getEintraege()) {
        befunde.push_back(beschreibe(eintrag));
    }
    return befunde;
}

/// Fails on its first finding and keeps the others.
struct StoerendesErgebnis final : IErgebnis {
    explicit StoerendesErgebnis(std::function<void()> werfer) : wirf(std::move(werfer)) {}

    void addFehler(const Meldung& meldung) override { add(Meldungsart::Fehler, meldung); }
    void addHinweis(const Meldung& meldung) override { add(Meldungsart::Hinweis, meldung); }
    // Stays 0 even when findings are stored, so tests have to look at eintraege.
    int getAnzahl(Kategorie) const override { return 0; }

    void add(Meldungsart art, const Meldung& meldung)
    {
        if (wirf) {
            // The exchange empties wirf before the call. Cleared afterwards, it would survive the
            // throw, and each later finding would throw too. The finding that sets it off is lost,
            // since the throw skips the line that stores it.
            std::exchange(wirf, nullptr)();
        }
        eintraege.emplace_back(art, meldung);
    }

    std::function<void()> wirf;
    std::vector<ErgebnisEintrag> eintraege;
};

TEST(Validator, AcceptsANilReturnOnceTheYearIsOver)
{
    // The two dates are neighbours: on the last day of 2021 the hint 30089 still comes, a day
    // later it is gone.
    EXPECT_THAT(nummern(pruefe(Nullmeldung, modusAm(2022, 1, 1))), IsEmpty());
    EXPECT_THAT(nummern(pruefe(Nullmeldung, modusAm(2021, 12, 31))), ElementsAre("30089"));
}

TEST(Validator, ReportsRulePathOccurrenceAndText)
{
    const auto befunde = pruefe("Zeitraum=2020 E3001204 " + Nullmeldung);
    // An ASSERT, because the lines below index both findings and must not run on a shorter list.
    ASSERT_THAT(nummern(befunde), ElementsAre("30092", "109000005"));
    EXPECT_EQ(befunde[0].regelName, "/USt2A/Allg/Unternehmen/Adr/USt_30092");
    // The declaration fills E3001204, yet the finding points to E3001203, the field that is
    // missing.
    EXPECT_EQ(befunde[0].identifier, RtExternalIdentifier("/USt2A/Allg/Unternehmen/Adr/E3001203", {1, 1, 1, 1, 1}));
    EXPECT_EQ(befunde[0].text, "Es wurde ein Hausnummerzusatz angegeben, jedoch keine Hausnummer.");
    EXPECT_EQ(befunde[1].text, "Der Zeitraum im Feld $" + DatenImpl().getPfad(befunde[1].identifier) +
                                   "$ muss dem Veranlagungsjahr entsprechen.");
}

TEST(Validator, ReportsSectionBySectionAndErrorsBeforeHints)
{
    // In the rule table the hint 30937 stands before the error 30091, and 30684 before 30685.
    const std::string werte =
        "Zeitraum=2020 E3300301 E3201601 E3201301 E3201101 E3005001 E3002201 E3002202 " + Nullmeldung;
    // A date within 2021 brings in the hint 30089. It stands before the error 30091, so errors
    // come first only within a section, not across the whole list. Restricting the kind of rules
    // thins out the list without reordering it: 7 errors and 3 hints make up the 10 findings.
    ValidierungsModus modus = modusAm(2021, 6, 30);
    EXPECT_EQ(nummern(pruefe(werte, modus)),
              woerter("30088 30939 31001 30089 30091 30937 30685 30684 31004 109000005"));
    modus.regelart = Regelart::FEHLER;
    EXPECT_EQ(nummern(pruefe(werte, modus)), woerter("30088 30939 31001 30091 30685 31004 109000005"));
    modus.regelart = Regelart::HINWEIS;
    EXPECT_EQ(nummern(pruefe(werte, modus)), woerter("30089 30937 30684"));
}

TEST(Validator, RunsTheRulesOfASectionOnlyIfItIsPresent)
{
    // The empty declaration already runs 28 rules, and each field adds those of its own section. A
    // new rule in one section changes one count here, a new rule among the 28 changes all five.
    const std::pair<const char*, std::size_t> faelle[] = {
        {"", 28}, {"E3000901", 28 + 147}, {"E3201101", 28 + 15}, {"E3300301", 28 + 4}, {"AbsName", 28 + 6}};
    for (const auto& [werte, anzahl] : faelle) {
        ErgebnisFacade ergebnis;
        RecordingLogger logger;
        validator().checkAll(erklaerung(werte), {}, ergebnis, {}, logger);
        EXPECT_THAT(gelaufeneRegeln(logger), AllOf(SizeIs(anzahl), Contains("USt_30545_UN(0)"))) << werte;
    }
}

TEST(Validator, KeepsRulesSilentAboutAFieldWithAFormalError)
{
    for (const char* werte : {"Zeitraum=20x1", "E3011101=5", "E3003303=1000,00", "E3002401=x E3003303=1 E3003304=x",
                              "E3104401=x E3104502=5 E3104601=7", "E3001401=31.02-31.12 E3001501=01.01-31.01"}) {
        // Each also holds for an empty list, hence the Not(IsEmpty()). The inner brackets build a
        // std::string first; two plain char pointers cannot be added.
        EXPECT_THAT(pruefe(werte + (" " + Nullmeldung)),
                    AllOf(Not(IsEmpty()), Each(Field(&ErgebnisEintrag::regelName, "formalePruefung"))))
            << werte;
    }
}

TEST(Teilvalidierung, RunsExactlyTheRulesThatReportOnTheNamedFields)
{
    const struct {
        const char* felder;
        Regelart regelart;
        const char* regeln;
    } faelle[] = {
        {"E3001101", Regelart::ALLE, "USt_30675 USt_30094"},
        {"E3008902", Regelart::FEHLER, "USt_30170 USt_30331 USt_30381 USt_30903"},
        {"E3001401", Regelart::ALLE, "USt_30089 USt_30676"},
        {"E3001401", Regelart::FEHLER, ""},
        {"E3105101", Regelart::ALLE, "USt_30809 USt_30813 USt_30810 USt_30811"},
        {"E3105101", Regelart::HINWEIS, "USt_30810 USt_30811"},
        {"E3003303", Regelart::ALLE, ""},
        {"E3007601", Regelart::HINWEIS, "USt_30925 USt_30926 USt_30932"},
        // 30449 reads 91 fields but belongs to the one it reports on.
        {"E3002301", Regelart::ALLE, "USt_30449"},
        {"E3011101", Regelart::FEHLER, "USt_30070 USt_30636 USt_30910"},
        {"E3000901 Bescheid", Regelart::ALLE,
         "Rueckuebermittlung_Bescheid_nicht_gewuenscht Rueckuebermittlung_Bescheid_Pflichtfeld USt_30096"},
    };
    for (const auto& fall : faelle) {
        ErgebnisFacade ergebnis;
        RecordingLogger logger;
        // The declaration is empty, so the named fields and the kind of rules alone decide what
        // runs. For E3001401 the hints 30089 and 30676 run under ALLE and nothing under FEHLER.
        validator().check(erklaerung(""), felder(fall.felder), {}, ergebnis, modusFuer(fall.regelart), logger);
        EXPECT_EQ(gelaufeneRegeln(logger), woerter(fall.regeln)) << fall.felder;
    }
}

TEST(Teilvalidierung, JudgesOnlyByTheNamedFields)
{
    const std::string werte = "E3003303=1000 E3003304=1,00 E3001402";
    // Rule 30639 compares two fields. Once only E3003304 is named, the value of E3003303 no longer
    // counts and the finding disappears.
    EXPECT_THAT(pruefeTeil(werte, "E3003303 E3003304"), ElementsAre("30639 Fehler E3003304 Wert"));
    EXPECT_THAT(pruefeTeil(werte, "E3003304"), IsEmpty());
    // Annex UN may be there, outside the named fields.
    EXPECT_THAT(pruefeTeil(werte, "E3001402"), IsEmpty());
}

TEST(Teilvalidierung, ChecksOnlyTheNamedRows)
{
    const std::string werte = "E3300201 E3300201[3] E3300201[7]";
    EXPECT_THAT(pruefeTeil(werte, "E3300201[3] E3300202[3]"), ElementsAre("31000 Fehler E3300201[3] Auslassung"));
    EXPECT_THAT(pruefeTeil(werte, "E3300201[8] E3300202[8]"), IsEmpty());
    // Index 0 stands for all rows present. The blank in "E3300201 " matches the row printed
    // without an index, which the entries for rows 3 and 7 cannot do.
    EXPECT_THAT(pruefeTeil(werte, "E3300201[0] E3300202[0]"),
                ElementsAre(HasSubstr("E3300201 "), HasSubstr("E3300201[3]"), HasSubstr("E3300201[7]")));
}

TEST(Validator, TurnsARuntimeErrorInARuleIntoItsFindingAndGoesOn)
{
    // The throw strikes as rule 31000 adds its finding. The validator then reports the same rule
    // number with the exception's text, on E3300201 without a row index, and still gets to
    // 109000005.
    StoerendesErgebnis ergebnis([] { throw std::runtime_error("kaputt"); });
    LoggerImpl logger;
    const DatenImpl daten = erklaerung("E3001801 E3300201[2] E3300201[3] Zeitraum=2020 " + Nullmeldung);
    validator().checkAll(daten, {}, ergebnis, modusFuer(Regelart::ALLE), logger);

    ASSERT_THAT(nummern(ergebnis.eintraege), ElementsAre("31000", "109000005"));
    EXPECT_EQ(beschreibe(ergebnis.eintraege[0]), "31000 Fehler E3300201 Wert");
    EXPECT_EQ(ergebnis.eintraege[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
}

TEST(Validator, LogsAndPassesOnAnyOtherFailureAndStillDumpsTheCall)
{
    RecordingLogger logger;
    StoerendesErgebnis logikfehler([] { throw std::logic_error("kaputt"); });
    // A logic_error is no runtime_error, so it must reach the caller instead of becoming a
    // finding. The empty declaration is enough, as it already leads to a finding that sets off the
    // throw.
    EXPECT_THROW(validator().checkAll(erklaerung(""), {}, logikfehler, {}, logger), std::logic_error);
    EXPECT_THAT(logikfehler.eintraege, IsEmpty());
    EXPECT_THAT(logger.lines, Contains("Unerwarteter Fehler in Validator_zaro_t93_2021::checkAll(): kaputt"));
    // The dump has to be the last line, after the error message. This must be read before the next
    // call adds to the same logger.
    EXPECT_THAT(logger.lines.back(), HasSubstr("<Testfall"));

    StoerendesErgebnis fremd([] { throw 7; });
    // An int carries no message, so the log can name only the method.
    EXPECT_THROW(validator().check(erklaerung(""), felder("AbsName"), {}, fremd, {}, logger), int);
    EXPECT_THAT(logger.lines, Contains("Unbekannte exception in Validator_zaro_t93_2021::check()."));
}

TEST(Validator, RefusesAnUnknownKindOfRules)
{
    const ValidierungsModus modus = modusFuer(static_cast<Regelart>(7));
    const auto wirft = ThrowsMessage<std::runtime_error>(StrEq("Regelart 7 wird nicht unterstuetzt."));
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    EXPECT_THAT([&] { validator().checkAll(erklaerung(""), {}, ergebnis, modus, logger); }, wirft);
    EXPECT_THAT([&] { validator().check(erklaerung(""), felder("AbsName"), {}, ergebnis, modus, logger); }, wirft);
    // Both calls must refuse before any rule has reported.
    EXPECT_THAT(ergebnis.getEintraege(), IsEmpty());
}

TEST(Validator, ServesSeveralThreadsFromItsFirstCall)
{
    // A new object of its own, so that its very first call comes from the threads, which share
    // only this and daten, both const.
    const DRValidator_zaro_t93_2021 frisch;
    const DatenImpl daten = erklaerung("Zeitraum=2020 " + Nullmeldung);
    // Declared after frisch and daten and so destroyed, and joined, before them. The lambdas hold
    // references to both.
    std::jthread threads[4];
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            ErgebnisFacade ergebnis;
            LoggerImpl logger;
            frisch.checkAll(daten, {}, ergebnis, modusFuer(Regelart::ALLE), logger);
            EXPECT_THAT(nummern(ergebnis.getEintraege()), ElementsAre("109000005"));
        });
    }
}

} // namespace
} // namespace zaro_t93_2021::test
