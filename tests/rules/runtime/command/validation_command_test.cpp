/*
 * Checks how a validation run decides which fields to look at, whether the rules start and what
 * they may claim. A small rule set is run over an XML payload through ValidationCommand; elsewhere
 * Testlauf starts the run and can hand the Controller to a callback. In a partial run the named
 * identifiers are merged into a table by field, with index 0 where the names differ or leave a row
 * open. That table limits the rules and decides whether a missing value is known to be empty
 * (Auslassung) or was never read (Falsch).
 */
#include "rules/runtime/command/feld_werte_iterator.h"
#include "rules/runtime/dxml/dxml_writer.h"
#include "tests/rules/runtime/dxml/gelesen.h"
#include "tests/rules/runtime/testlauf.h"

namespace dravikrules_39_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Two of the test form's rules, written as a form writes them.
class Regelmenge final : public IValidatorIntern {
public:
    void preliminaryRegeln(Controller&) const override {}

    void alleRegeln(Controller& c, const ValidierungsModus&) const override
    {
        summeFalsch(c, {});
        textFehlt(c, {});
    }

    // The table is keyed by field name, and a rule is started only if the field that carries its
    // finding is listed. A named Betrag therefore does not start summeFalsch unless Summe is
    // listed too.
    void teilValidierung(Controller& c, const ValidierungsModus&, const RelevanteFeldTabelle& felder) const override
    {
        if (felder.contains("Summe")) {
            summeFalsch(c, felder.at("Summe").getIndizes());
        }
        if (felder.contains("Text")) {
            textFehlt(c, felder.at("Text").getIndizes());
        }
    }

private:
    // Compares Summe with the total of the five possible Betrag rows of the same invoice. With
    // 1,50 and 2,25 a Summe of 3,75 passes, while 9,00 against 1,00 is reported.
    void summeFalsch(Controller& c, IndexSpan nur) const
    {
        meldeWenn(c, "SummeFalsch", nur, [&](const IterationState& z) {
            return vergleicheZahlen(Vergleichsoperator::Ungleich, c.getZahl(z, summe_),
                                    c.summe(z, std::array{&betraege_}));
        });
    }

    void textFehlt(Controller& c, IndexSpan nur) const
    {
        meldeWenn(c, "TextFehlt", nur, [&](const IterationState& z) {
            return und3(c.sindAlleGesetzt(z, std::array{&betrag_}), c.sindAlleLeer(z, std::array{&text_}));
        });
    }

    // Shared loop of both rules: it looks up the rule by name, walks the rows of the field that
    // carries the finding and reports those in which the condition is not Falsch.
    void meldeWenn(Controller& c, std::string_view name, IndexSpan nur, auto&& bedingung) const
    {
        const RegelInfo& regel = *modell_.findeRegel(name);
        const RegelBeschreibung& zeile = *regel.beschreibung;
        // One entry for each index of the field, so the iteration starts at 1 everywhere and ends
        // at the form's maximum.
        const Indizes eins(regel.fehlerfeld->maxIndices.size(), 1);
        IndexIteration iteration(alsVorkommen(*regel.fehlerfeld, -2, eins).tupel,
                                 alsVorkommen(*regel.fehlerfeld, -2, regel.fehlerfeld->maxIndices).tupel,
                                 c.getRunState().getIndexBaum());
        // On failure this macro returns from the function, so no row is tested if the iteration
        // could not be limited to the named indices; it needs the void return type.
        ASSERT_TRUE(iteration.beschraenkeAuf(nur));
        c.setzeAktuelleRegel(zeile.pfad, zeile.regelart);
        for (auto it = iteration.createIterator(); it.hasNext(); it.weiter()) {
            // Auslassung counts as a hit too, and alsKategorie turns the truth value into the
            // category of the finding.
            if (const Wahrheit gilt = bedingung(it.aktuell()); gilt != Falsch) {
                c.fuegeMeldungEin(zeile.fehlerfeld, it.aktuell(), name, alsKategorie(gilt), zeile.fehlertext);
            }
        }
    }

    // Declared ahead of the templates because members are initialised in declaration order and
    // each parse uses the model.
    const Formmodell& modell_ = testform::validierung().getModell();
    // In these patterns e takes the index of the current iteration, a plain number is fixed and
    // 1-5 spans a range.
    const RtIdentifierTemplate summe_ = RtIdentifierTemplate::parse(modell_, "Summe@-2@e@1");
    const RtIdentifierTemplate betraege_ = RtIdentifierTemplate::parse(modell_, "Betrag@-2@e@1-5@1");
    const RtIdentifierTemplate betrag_ = RtIdentifierTemplate::parse(modell_, "Betrag@-2@e@e@1");
    const RtIdentifierTemplate text_ = RtIdentifierTemplate::parse(modell_, "Text@-2@e@e@1");
};

TEST(ValidationCommand, ChecksAPayloadInFullAndInPartAndLeavesItUnchanged)
{
    // Jahr breaks its pattern, the first invoice adds up and the second does not, and Text is
    // missing in row 2 of invoice 1 and row 1 of invoice 2. Name carries an escaped ampersand and
    // an umlaut, which the comparison at the end must find again.
    const std::string xml = R"(<Test xmlns="http://dravik.example/test" version="2021">)"
                            "<Kopf><Name>Müller &amp; Co</Name><Jahr>21</Jahr></Kopf>"
                            "<Rechnung><Summe>3,75</Summe><Posten><Text>a</Text><Betrag>1,50</Betrag></Posten>"
                            "<Posten><Betrag>2,25</Betrag></Posten></Rechnung>"
                            "<Rechnung><Summe>9,00</Summe><Posten><Betrag>1,00</Betrag></Posten></Rechnung></Test>";
    const Gelesen gelesen(xml);
    const Regelmenge regeln;
    LoggerImpl logger;
    const auto pruefe = [&](std::initializer_list<std::string> namen) {
        // Each call gets its own sink, since findings would otherwise pile up, while the payload
        // is shared so that a change made by one call would show.
        Testlauf lauf;
        ValidationCommand command(regeln, {}, lauf.meta, logger);
        IdentifierMenge felder;
        for (const std::string& name : namen) {
            felder.insert(lauf.id(name));
        }
        if (felder.empty()) {
            command.checkAll(*gelesen.daten, {}, lauf.ergebnis);
        } else {
            command.check(*gelesen.daten, felder, {}, lauf.ergebnis);
        }
        return lauf.befunde();
    };

    EXPECT_THAT(pruefe({}), ElementsAre("stringFalschesMuster Jahr@-2@1@1", "SummeFalsch Summe@-2@2@1",
                                        "TextFehlt Text@-2@1@2@1", "TextFehlt Text@-2@2@1@1"));
    EXPECT_THAT(pruefe({"/Rechnung@-2@2"}), ElementsAre("SummeFalsch Summe@-2@2@1", "TextFehlt Text@-2@2@1@1"));
    EXPECT_THAT(pruefe({"/Rechnung/Posten@-2@1@2", "Jahr@-2@1@1"}),
                ElementsAre("stringFalschesMuster Jahr@-2@1@1", "TextFehlt Text@-2@1@2@1"));
    // A sum over some of the rows would be wrong, so the rule keeps silent.
    EXPECT_THAT(pruefe({"Summe@-2@1@1", "Betrag@-2@1@1@1"}), IsEmpty());

    // Equality after four checks shows that the payload was only read.
    EXPECT_EQ(DXMLWriter(testform::datenart()).schreibe(*gelesen.daten, nullptr, {}, logger), xml);
}

TEST(ValidationCommand, RunsTheRulesAsTheModeSays)
{
    using enum Pruefungsart;
    const std::tuple<Pruefungsart, Testlauf::Werte, bool> faelle[] = {
        {NurFormalOhnePflichtFeldPruefung, {}, false},
        {GesamtPruefungMitAbbruchBeiFormalenFehlern, {{"Jahr@-2@1@1", "2021"}}, true},
        {GesamtPruefungMitAbbruchBeiFormalenFehlern, {{"Jahr@-2@1@1", "x"}}, false},
        {GesamtPruefungMitAbbruchBeiFormalenFehlern, {{"IdNr@-2@1@1", "01234567888"}}, true}, // Only a test number.
        {GesamtPruefung, {{"Jahr@-2@1@1", "x"}}, true},
    };
    for (const auto& [art, werte, regelnLaufen] : faelle) {
        // Two separate runs, because errors left in one sink by the full check would count against
        // the partial one.
        Testlauf voll(werte);
        Testlauf teil(werte);
        voll.modus.pruefungsart = teil.modus.pruefungsart = art;
        EXPECT_EQ(voll.pruefeFormal(), regelnLaufen) << testing::PrintToString(werte);
        EXPECT_EQ(teil.pruefeFormal({"/Kopf@-2@1"}), regelnLaufen) << testing::PrintToString(werte);
    }
}

TEST(ValidationCommand, SaysWhyTheRulesDoNotRunAndCountsWhatTheSinkHeldBefore)
{
    using enum Pruefungsart;
    const RtExternalIdentifier frueher("/Kopf/Jahr", {1, 1});
    const std::tuple<Pruefungsart, Testlauf::Werte, bool, std::string> faelle[] = {
        {NurFormalOhnePflichtFeldPruefung, {}, false, "Ende der Plausibilitaetspruefung, da nur formale Pruefung."},
        {GesamtPruefungMitAbbruchBeiFormalenFehlern,
         {{"Jahr@-2@1@1", "x"}},
         false,
         "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"},
        {GesamtPruefungMitAbbruchBeiFormalenFehlern, {{"Jahr@-2@1@1", "2021"}}, true, "Starte alleRegeln"},
        {GesamtPruefung, {{"Jahr@-2@1@1", "x"}}, true, "Starte alleRegeln"},
    };
    for (const auto& [art, werte, regelnLaufen, zeile] : faelle) {
        Testlauf lauf(werte);
        lauf.modus.pruefungsart = art;
        EXPECT_EQ(lauf.pruefeFormal(), regelnLaufen) << zeile;
        EXPECT_THAT(lauf.logger.lines, Contains(zeile));
        EXPECT_THAT(lauf.logger.lines,
                    Contains(testing::StartsWith("Die Validierung der neuen Schnittstelle benoetigt : ")));
    }

    // An error from earlier work in the caller's sink stops the rules just as one of this run would.
    Testlauf lauf({{"Jahr@-2@1@1", "2021"}});
    lauf.modus.pruefungsart = GesamtPruefungMitAbbruchBeiFormalenFehlern;
    lauf.ergebnis.addFehler({.regelName = "frueher",
                             .meldungsId = "x",
                             .identifier = frueher,
                             .text = "",
                             .kategorie = Kategorie::WERT_FEHLER});
    // Jahr 2021 let the rules run in the table above, so the earlier entry alone causes the false.
    EXPECT_FALSE(lauf.pruefeFormal());
}

TEST(FeldWerteIteratorWrapper, ThrowsPastTheEndAlsoWithoutALogger)
{
    const DatenImpl daten;
    EXPECT_THROW(FeldWerteIteratorWrapper(nullptr, daten.createIterator()).getIdentifier(), std::runtime_error);
}

TEST(Teilvalidierung, MergesTheNamedOccurrencesOfAField)
{
    Testlauf lauf({{"Gewinn@3@1@1", "1"}});
    lauf.pruefeFormal({"Text@-2@1@2@1", "Text@-2@1@3@1", "/Anlage@3@1", "Umsatz@1@2@1", "Umsatz@2@2@1", "/Fremd@-2@1"});
    using Id = RtInternalIdentifier;
    // Rows 2 and 3 of Text collapse into 0, as do Usb 1 and 2 of Umsatz. The group /Anlage is
    // replaced by its fields, and its Usb 3 appears as 1.
    EXPECT_THAT(lauf.tabelle,
                ElementsAre(Pair("AnlageNr", Id("AnlageNr", {1, 0}, 1)), Pair("Gewinn", Id("Gewinn", {1, 0}, 1)),
                            Pair("Text", Id("Text", {1, 0, 1})), Pair("Umsatz", Id("Umsatz", {2, 1}, 0))));
    EXPECT_THAT(lauf.befunde(), ElementsAre("feldUnbekannt Fremd@-2@0"));
    EXPECT_THROW(lauf.pruefeFormal({"Text@-2"}), std::invalid_argument);
}

TEST(Teilvalidierung, ChecksEveryValueButRunsNoRuleWhenNothingIsNamed)
{
    Testlauf lauf({{"Jahr@-2@1@1", "x"}});
    lauf.pruefeFormal({});
    EXPECT_THAT(lauf.tabelle, IsEmpty());
    EXPECT_THAT(lauf.befunde(), ElementsAre("stringFalschesMuster Jahr@-2@1@1"));
    // The finding on Jahr is not in this count, because no field was named as relevant.
    EXPECT_THAT(lauf.logger.lines,
                Contains("Ende der formalen Ueberpruefung fuer relevante Felder - 0 Fehler gefunden."));
}

TEST(Teilvalidierung, KnowsAGroupToBeEmptyOnlyWhenAllItsMembersAreNamed)
{
    struct Fall {
        std::vector<std::string> namen;
        std::string_view gruppe;
        Wahrheit leer;
    };
    // The runs hold no data, so Auslassung means that all members were named and found empty.
    // Stufe with index 0 covers all rows but Steuer only row 2: Satz 2 is known to be empty, Satz
    // 3 is not. /Rechnung needs all three Satz rows, and leaving out the third gives Falsch.
    const Fall faelle[] = {
        {{"Plz@-2@1@1@1"}, "/Kopf/Adresse@-2@1@1", Falsch},
        {{"Plz@-2@1@1@1", "Ort@-2@1@1@1"}, "/Kopf/Adresse@-2@1@1", Auslassung},
        {{"Plz@-2@1@1@1", "Ort@-2@1@1@1"}, "/Kopf@-2@1", Falsch},
        {{"/Kopf@-2@1"}, "/Kopf@-2@1", Auslassung},
        {{"/Betrieb@1@1", "/Betrieb@1@2"}, "/Betrieb@1@2", Auslassung},
        {{"Stufe@-2@1@0@1", "Steuer@-2@1@2@1"}, "/Rechnung/Satz@-2@1@2", Auslassung},
        {{"Stufe@-2@1@0@1", "Steuer@-2@1@2@1"}, "/Rechnung/Satz@-2@1@3", Falsch},
        {{"Summe@-2@1@1", "/Rechnung/Posten@-2@1@0", "/Rechnung/Satz@-2@1@1", "/Rechnung/Satz@-2@1@2"},
         "/Rechnung@-2@1",
         Falsch},
        {{"Summe@-2@1@1", "/Rechnung/Posten@-2@1@0", "/Rechnung/Satz@-2@1@1", "/Rechnung/Satz@-2@1@2",
          "/Rechnung/Satz@-2@1@3"},
         "/Rechnung@-2@1",
         Auslassung},
    };
    for (const Fall& fall : faelle) {
        Testlauf lauf;
        lauf.teil(fall.namen, [&](Controller& c) {
            EXPECT_EQ(c.sindAlleLeer({}, lauf.felder({fall.gruppe})), fall.leer) << "case " << &fall - faelle;
        });
    }
}

// Index 0 leaves a range open, so it may shrink to the rows that have data; with none left the
// answer is Auslassung. When only row 1 is named, 1-5 stays as it is and rows 2 to 5 are unknown,
// which gives Falsch.
TEST(Teilvalidierung, CutsOnlyThoseRangesDownToTheDataThatItsFieldsLeaveOpen)
{
    // The unnamed rows were never read, so nothing may be said of them.
    const std::tuple<std::string, std::string_view, Wahrheit> faelle[] = {
        {"Text@-2@1@1@1", "Text@-2@1@1-5@1", Falsch}, {"Text@-2@1@0@1", "Text@-2@1@1-5@1", Auslassung},
        {"Notiz@-2@1@1", "Notiz@-2@1@1-3", Falsch},   {"Notiz@-2@1@0", "Notiz@-2@1@1-3", Auslassung},
        {"Gewinn@1@1@1", "Gewinn@1-3@1@1", Falsch},   {"Gewinn@0@1@1", "Gewinn@1-3@1@1", Auslassung},
    };
    for (const auto& fall : faelle) {
        Testlauf lauf;
        lauf.teil({std::get<0>(fall)}, [&](Controller& c) {
            EXPECT_EQ(c.sindAlleLeer({}, lauf.felder({std::get<1>(fall)})), std::get<2>(fall)) << std::get<0>(fall);
        });
    }
}

TEST(Teilvalidierung, GivesEveryFieldTwoIndicesInAFormWithUniqueNames)
{
    const FormatBeschreibung text = StringFormat{.maxLaenge = 1};
    const ContainerBeschreibung container[] = {{.pfad = "/A", .maxIndex = 2}, {.pfad = "/A/B", .maxIndex = 0}};
    const FeldBeschreibung felder[] = {{.pfad = "/A/B/F", .format = text, .maxZeile = 3}};
    const DatenartBeschreibung datenart{.vz = 2021, .feldnamenEindeutig = true};
    MetaDatenartVZApp form({datenart, felder, {}, container});
    // With x allowed, the value xx fails on the length limit of 1 and not on its characters.
    form.getMetaDataValidierung().setErlaubteZeichen(u"x");

    Testlauf lauf({{"F@-2@1@1", "xx"}, {"F@-2@2@3", "x"}}, form.getMetaDataValidierung());
    lauf.teil({"/A@-2@2"}, [&](Controller& c) {
        EXPECT_EQ(zeige(c.anzahlGesetzt({}, lauf.felder({"F@-2@2@1-3"}))), "1+");
        // The value in row 1 of /A is excluded although it was not named, but no finding is made
        // of it.
        EXPECT_EQ(c.getFeldStatus(lauf.vorkommen("F@-2@1@1")), FeldStatus::Ausgeschlossen);
    });
    EXPECT_THAT(lauf.tabelle, ElementsAre(Pair("F", RtInternalIdentifier("F", {2, 0}))));
    EXPECT_THAT(lauf.befunde(), IsEmpty());
}

TEST(Teilvalidierung, CountsAndSumsOnlyWhatItKnowsCompletely)
{
    Testlauf lauf({{"Umsatz@1@1@1", "5"}, {"Menge@-2@1@1@1", "2"}});
    // One Usb and one row are named, so nothing is known of the rest of each range, and ? stands
    // for an undefined number. Kopf is not named either, hence its absence must not be claimed.
    lauf.teil({"Umsatz@1@1@1", "Menge@-2@1@1@1"}, [&](Controller& c) {
        EXPECT_EQ(zeige(c.summe({}, lauf.felder({"Umsatz@1-3@1@1"}))), "?");
        EXPECT_EQ(zeige(c.anzahlGleichText("5", {}, lauf.felder({"Umsatz@1-3@1@1"}))), "?");
        EXPECT_EQ(zeige(c.anzahlGesetzt({}, lauf.felder({"Menge@-2@1@1-5@1"}))), "?");
        EXPECT_EQ(zeige(c.getAnzahlZeilen("Rechnung", -2)), "?");
        EXPECT_EQ(c.existiertContainerNichtOhneState("Kopf", 1, -2), Falsch);
    });
    // The same data with 0 in the open position: the ranges may now be cut to what exists, so 5
    // and 1 come out, marked for what missing values could change.
    lauf.teil({"Umsatz@0@1@1", "Menge@-2@1@0@1"}, [&](Controller& c) {
        EXPECT_EQ(zeige(c.summe({}, lauf.felder({"Umsatz@1-3@1@1"}))), "5+-");
        EXPECT_EQ(zeige(c.anzahlGesetzt({}, lauf.felder({"Menge@-2@1@1-5@1"}))), "1+");
    });
}

} // namespace
} // namespace dravikrules_39_0
