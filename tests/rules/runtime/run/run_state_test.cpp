/*
 * Checks what a validation run derives from its data: numbers for index tuples, rows found by a
 * key, and the internal numbering of the Untersachbereiche. Two tests use their tables directly;
 * the others enter values into a Testlauf and question the Controller while the run lasts. Results
 * are compared in the short form of zeige, so an expectation covers the number and its uncertainty
 * at once.
 */
#include "rules/runtime/run/tupel_tabelle.h"
#include "tests/rules/runtime/testlauf.h"

namespace dravikrules_39_0 {
namespace {

TEST(TupelTabelle, KeepsItsNumbersWhileItGrows)
{
    TupelTabelle tabelle;
    constexpr long Anzahl = 5000;
    for (const bool neu : {true, false}) {
        for (long i = 0; i < Anzahl; ++i) {
            // i % 7 and i / 7 together are different for each i, so the numbers given out equal i.
            // The second pass must find the same numbers and report nothing as new.
            ASSERT_EQ(tabelle.fuegeEin(i % 7, Indizes{-2, i / 7}), std::pair(static_cast<std::size_t>(i), neu));
        }
    }
    // The number follows from the loop: 7 * 1 + 3 = 10. A tuple with a further index, even 0, is a
    // different one.
    EXPECT_EQ(tabelle.finde(3, Indizes{-2, 1}), 10U);
    EXPECT_EQ(tabelle.finde(3, Indizes{-2, 1, 0}), std::nullopt);
}

TEST(Schluessel, NameARowByTextOrByAnotherField)
{
    Testlauf lauf({{"Stufe@-2@1@1@1", "halb"},
                   {"Stufe@-2@1@2@1", "frei"},
                   {"Stufe@-2@1@3@1", "halb"},
                   {"Steuer@-2@1@1@1", "1,00"},
                   {"Steuer@-2@1@2@1", "2,00"},
                   {"Steuer@-2@1@3@1", "3,00"},
                   {"Stufe@-2@2@1@1", "falsch"},
                   {"Name@-2@1@1", "frei"},
                   {"Jahr@-2@1@1", "frei"}});
    lauf.voll([&](Controller& c) {
        // In Rechnung 1 the keys are halb, frei, halb and the taxes 1, 2, 3. A key that no row has
        // gives 0 that may be larger or smaller. Name holds "frei" and leads to row 2; Jahr holds
        // the same text, but the result is undefined.
        const std::pair<std::string_view, std::string_view> faelle[] = {
            {R"(Steuer@-2@1@-4@1#"halb")", "3"}, // The later of two rows.
            {R"(Steuer@-2@1@-4@1#"voll")", "0+-"},
            {R"(Steuer@-2@2@-4@1#"voll")", "?"}, // The faulty key may have meant
                                                 // this one.
            {"Steuer@-2@1@-4@1#Name@-2@1@1", "2"},
            {"Steuer@-2@1@-4@1#Jahr@-2@1@1", "?"},
            {"Steuer@-2@e@e@1", "2"},
        };
        // The third index marks a position given by key, so the "e" at that place stands for
        // "frei" and leads to row 2.
        const IterationState z({-2, 1, IndexSchluesselPosition, 1}, "frei");
        for (const auto& [vorlage, zahl] : faelle) {
            EXPECT_EQ(zeige(c.getZahl(z, lauf.feld(vorlage))), zahl) << vorlage;
            // A sum over a single template must resolve the key exactly as the direct access does.
            EXPECT_EQ(zeige(c.summe(z, lauf.felder({vorlage}))), zahl) << vorlage;
        }
    });
}

TEST(Schluessel, DefaultOnlyForASingleRowInAFullRun)
{
    // No row states its Stufe. Rechnung 1 has a single row, which is taken for "voll"; Rechnung 2
    // has two, so neither is.
    Testlauf lauf({{"Steuer@-2@1@2@1", "1,00"}, {"Steuer@-2@2@1@1", "2,00"}, {"Steuer@-2@2@2@1", "3,00"}});
    lauf.voll([&](Controller& c) {
        EXPECT_EQ(zeige(c.getZahl({}, lauf.feld(R"(Steuer@-2@1@-4@1#"voll")"))), "1");
        EXPECT_EQ(zeige(c.getZahl({}, lauf.feld(R"(Steuer@-2@2@-4@1#"voll")"))), "0+-");
    });
    // A partial run does not apply the default, and the same question stays undefined.
    lauf.teil({"/Rechnung@-2@1"},
              [&](Controller& c) { EXPECT_EQ(zeige(c.getZahl({}, lauf.feld(R"(Steuer@-2@1@-4@1#"voll")"))), "?"); });
}

TEST(Schluessel, WriteEqualNumbersAlike)
{
    const Formmodell& modell = testform::validierung().getModell();
    const IndexFeldTabelle tabelle(modell);
    // Leading zeros, trailing zeros after the comma and the sign of zero disappear, so "-007,500"
    // becomes "-7,5", but the last zero of "120" counts and stays. A text field keeps "007" as it
    // is.
    const std::pair<std::string_view, std::string_view> faelle[] = {{"-007,500", "-7,5"}, {"0,0", "0"},   {"-0", "0"},
                                                                    {"120", "120"},       {"10,0", "10"}, {"", ""}};
    for (const auto& [text, normal] : faelle) {
        EXPECT_EQ(tabelle.normalisiereSchluessel(*modell.findeFeld("Betrag"), text), normal);
    }
    EXPECT_EQ(tabelle.normalisiereSchluessel(*modell.findeFeld("Text"), "007"), "007");
}

TEST(Untersachbereiche, AreNumberedInOrderOfAppearance)
{
    // Untersachbereich 3 appears first and becomes number 1, and 1 becomes number 2. The templates
    // below use these internal numbers; identifierNachExtern leads back to 3.
    Testlauf lauf({{"Gewinn@3@1@1", "30"}, {"Umsatz@1@1@1", "10"}, {"Umsatz@3@1@1", "x"}});
    lauf.voll([&](Controller& c) {
        EXPECT_EQ(zeige(c.getZahl({}, lauf.feld("Gewinn@1@1@1"))), "30");
        EXPECT_EQ(zeige(c.getZahl({}, lauf.feld("Umsatz@1@1@1"))), "?");
        EXPECT_EQ(zeige(c.getZahl({}, lauf.feld("Umsatz@2@1@1"))), "10");
        EXPECT_EQ(zeige(c.getRunState().identifierNachExtern(lauf.vorkommen("Umsatz@1@1@1"))), "Umsatz@3@1@1");
        EXPECT_EQ(zeige(c.getAnzahlUntersachbereiche()), "2+");
        // Gewinn is given for one of the two Untersachbereiche only, Umsatz for both.
        EXPECT_EQ(c.sindContainerZeilenLueckenhaft("Anlage"), Auslassung);
        EXPECT_EQ(c.sindContainerZeilenLueckenhaft("Betrieb"), Falsch);
    });
}

TEST(Untersachbereiche, AreMatchedAcrossSectionsByTheirIndexFields)
{
    // The numbers 77 link the sections: AnlageNr has it in Untersachbereich 1, BetriebNr in 2.
    // Umsatz of the external 2 is therefore read as internal 1.
    const Testlauf::Werte werte{
        {"AnlageNr@1@1@1", "77"}, {"BetriebNr@1@1@1", "55"}, {"BetriebNr@2@1@1", "77"}, {"Umsatz@2@1@1", "9"}};
    Testlauf lauf(werte, testform::validierungMitUsbIndexFeldern());
    lauf.voll([&](Controller& c) {
        EXPECT_TRUE(c.pruefeUntersachbereichIndizes());
        EXPECT_EQ(zeige(c.getZahl({}, lauf.feld("Umsatz@1@1@1"))), "9");
        EXPECT_EQ(zeige(c.getRunState().identifierNachExtern(lauf.vorkommen("Umsatz@1@1@1"))), "Umsatz@2@1@1");
        EXPECT_EQ(c.expandiereText(IterationState({1, 1, 1}), "$#Usb$"), "77");
    });

    // Each entry alone breaks the matching: the first adds an Umsatz without a BetriebNr, the
    // second repeats the number 55.
    for (const auto& [name, wert] : Testlauf::Werte{{"Umsatz@3@1@1", "1"}, {"BetriebNr@3@1@1", "55"}}) {
        Testlauf widerspruch(werte, lauf.meta);
        widerspruch.daten.addWert(lauf.id(name), wert);
        SCOPED_TRACE(name);
        widerspruch.voll([](Controller& c) {
            // The rule is set before the check because the logged message is about the current
            // rule.
            c.setzeAktuelleRegel("/Anlage/GewinnZuHoch", Meldungsart::Fehler);
            EXPECT_FALSE(c.pruefeUntersachbereichIndizes());
        });
        EXPECT_THAT(widerspruch.logger.lines,
                    testing::Contains(testing::EndsWith(
                        "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.")));
    }
}

} // namespace
} // namespace dravikrules_39_0
