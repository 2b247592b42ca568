/*
 * Checks what the Controller adds around a rule: filling placeholders in message texts, filing
 * findings and exceptions, and asking conditions supplied by the caller. The callback plays the
 * part of the rule; where the kind, path or references of a rule matter, it sets the current rule
 * first. Findings land in the sink of the run or, where a test sets ziel beforehand, in its own.
 */
#include "rules/runtime/report/exceptions.h"
#include "tests/rules/runtime/testlauf.h"

namespace dravikrules_39_0 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(MainValidatorController, ExpandsPlaceholders)
{
    Testlauf lauf({{"Art@-2@1@1", "2"}, {"Betrag@-2@2@3@1", "1.50"}, {"Stufe@-2@2@3@1", "halb"}});
    lauf.modus.darstellungsInformation.setWert(DarstellungsInformation::KEY_DezimalTrenner, ".");
    // Under the state below, #0 and #1 are the positions after the Usb, 2 and 3. A doubled $
    // prints one $, a missing closing $ is accepted, and an unfilled Betrag prints 0.00 but an
    // unfilled Name prints nothing. The search for Satz by key gives row 3 for halb and ? for
    // frei, which no row holds.
    const std::pair<std::string_view, std::string> faelle[] = {
        {"1 $$ und $ #0 $.", "1 $ und 2."},
        {"offen $#1", "offen 3"},
        {"$#0+1$ $#7-5$", "4 0"},
        {"$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
        {"$#Usb$", "0"},
        {R"($#/Rechnung/Satz@-2@e@-4#"halb"$ $#/Rechnung/Satz@-2@e@-4#"frei"$)", "3 ?"},
        {"$Betrag@-2@e@e@1.Wert$ $Betrag@-2@1@1@1.Wert$ '$Name@-2@1@1.Wert$'", "1.50 0.00 ''"},
        {"$Art@-2@1@1->Kuerzel$", "HW"},
        {"$index(Stufe).Wert$", "halb"},
        {"in $Betrag@-2@e@2-5@1$", "in $" + lauf.daten.getPfad(lauf.id("Betrag@-2@2@2@1")) + "$"},
    };
    lauf.voll([&](Controller& c) {
        const IterationState z({-2, 2, 3});
        for (const auto& [text, expandiert] : faelle) {
            EXPECT_EQ(c.expandiereText(z, text), expandiert);
        }
        // The key 10 in the state decides here, not the stored Art 2, which would give HW.
        EXPECT_EQ(c.expandiereText(IterationState({-2, 1, -6}, "10"), "$index(Art)->Kuerzel$"), "SO");
        EXPECT_THROW(c.expandiereText(z, "$#9$"), std::out_of_range);
    });
}

TEST(MainValidatorController, ReportsInTheKindOfTheRuleAndTakesAnExceptionLiterally)
{
    Testlauf lauf({{"Gewinn@3@1@1", "1"}});
    lauf.voll([](Controller& c) {
        const IterationState z({1, 1, 1});
        c.setzeAktuelleRegel("/Anlage/GewinnZuHoch", Meldungsart::Hinweis);
        // The lone $ would open a placeholder in a rule text; here it must come through unchanged.
        c.meldeAusnahme("Gewinn", z, "a", std::runtime_error("5 $ zu viel"));
        // Set with true as third argument, this rule reports under Usb 3, as in the data, and
        // $#Usb$ gives 3 as well; the finding before it keeps the Usb 1 of the state.
        c.setzeAktuelleRegel("/Anlage/GewinnZuHoch", Meldungsart::Fehler, true);
        c.fuegeMeldungEin("Gewinn", z, "b", Kategorie::AUSLASSUNGS_FEHLER, "Betrieb $#Usb$");
    });
    // Asserted, because the lambda below is used to index the first two entries.
    ASSERT_THAT(lauf.befunde(), ElementsAre("a Gewinn@1@1@1", "b Gewinn@3@1@1"));
    const auto inhalt = [&](std::size_t nummer) {
        const ErgebnisEintrag& eintrag = lauf.ergebnis.getEintraege()[nummer];
        return std::tuple(eintrag.art, eintrag.kategorie, eintrag.text);
    };
    EXPECT_EQ(inhalt(0), std::tuple(Meldungsart::Hinweis, Kategorie::WERT_FEHLER,
                                    "Es trat ein Fehler beim Auswerten der Datenprüfung auf: 5 $ zu viel"));
    EXPECT_EQ(inhalt(1), std::tuple(Meldungsart::Fehler, Kategorie::AUSLASSUNGS_FEHLER, "Betrieb 3"));
}

TEST(MainValidatorController, ListsTheFieldsThatTheRuleReads)
{
    struct Referenzen final : IErgebnis {
        void addHinweis(const Meldung&) override {}
        void addFehler(const Meldung& meldung) override
        {
            for (const auto& feld : meldung.referenzierteFelder) {
                namen.push_back(zeige(feld));
            }
            for (const auto& feld : meldung.nichtGefundeneFelder) {
                namen.push_back("fehlt " + zeige(feld));
            }
        }
        int getAnzahl(Kategorie) const override { return 0; }

        std::vector<std::string> namen;
    } referenzen;

    Testlauf lauf({{"Stufe@-2@1@3@1", "voll"}});
    lauf.ziel = &referenzen;
    lauf.voll([](Controller& c) {
        c.setzeAktuelleRegel("/Rechnung/SteuerFehlt", Meldungsart::Fehler);
        // Invoice 1 has its Satz in row 3, so Steuer is listed with that row. Invoice 2 has none:
        // Steuer gets the index -5 and is listed as not found as well.
        c.fuegeWertFehlerEin("Summe", IterationState({-2, 1, 1}), "4", "");
        c.fuegeWertFehlerEin("Summe", IterationState({-2, 2, 1}), "4", "");
    });
    EXPECT_THAT(referenzen.namen, ElementsAre("Steuer@-2@1@3@1", "Summe@-2@1@1", "Steuer@-2@2@-5@1", "Summe@-2@2@1",
                                              "fehlt Steuer@-2@2@-5@1"));
}

TEST(MainValidatorController, ExcludesAFieldInWhichARuleFindsAFormalError)
{
    Testlauf lauf({{"Name@-2@1@1", "a"}});
    lauf.voll([&](Controller& c) {
        c.meldeFormalenFehler("Name", IterationState({-2, 1, 1}), "feldLeer", 74);
        // The value itself passed the check of the run; the finding made by the rule is what
        // excludes it.
        EXPECT_EQ(c.getFeldStatus(lauf.vorkommen("Name@-2@1@1")), FeldStatus::Ausgeschlossen);
    });
    EXPECT_THAT(lauf.befunde(), ElementsAre("feldLeer Name@-2@1@1"));
}

TEST(MainValidatorController, AsksTheCallersConditions)
{
    struct IstFehlerhaft final : IApplikationsBed {
        bool istErfuellt(const IDaten&, const IIdentifier& feld, const IdentifierMenge& relevante,
                         const IdentifierMenge& fehlerhafte, ILogger&) override
        {
            // Answers from the set of faulty fields in a full run, and throws as soon as relevant
            // fields are named.
            return relevante.empty() ? fehlerhafte.contains(feld) : throw std::logic_error("nur ganz");
        }
    } probe;

    Testlauf lauf({{"Jahr@-2@1@1", "x"}});
    lauf.bedingungen["Probe"] = &probe;
    const auto frage = [&](Controller& c, std::string_view name, std::string_view feld) {
        c.setzeAktuelleRegel("/R", Meldungsart::Fehler);
        return c.pruefeApplikationsBedingung(name, lauf.vorkommen(feld));
    };
    lauf.voll([&](Controller& c) {
        EXPECT_EQ(frage(c, "Probe", "Jahr@-2@1@1"), Wahr);
        EXPECT_EQ(frage(c, "Probe", "Name@-2@1@1"), Falsch);
        EXPECT_THAT([&] { frage(c, "Nie", "Name@-2@1@1"); },
                    ThrowsMessage<ValidatorException>(StrEq("Applikationsbedingung 'Nie' für Regel '/R' fehlt")));
    });
    // The logic_error of the probe leaves the Controller as a ValidatorException; its own text
    // survives in the log line checked below.
    lauf.teil({"Name@-2@1@1"},
              [&](Controller& c) { EXPECT_THROW(frage(c, "Probe", "Name@-2@1@1"), ValidatorException); });
    EXPECT_THAT(lauf.logger.lines,
                Contains("Applikationsbedingung 'Probe' in Regel '/R' wirft Exception: 'nur ganz'."));
}

} // namespace
} // namespace dravikrules_39_0
