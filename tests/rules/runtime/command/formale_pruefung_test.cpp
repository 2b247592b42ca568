/*
 * Puts single values through the formal check and compares what the run reports, logs and leaves
 * readable. A test fills a Testlauf with pairs of identifier and value, adjusts the mode where
 * needed, and only then starts the check. The findings come back from the run itself, while field
 * states and converted values are asked of the Controller inside the callback.
 */
#include "tests/rules/runtime/testlauf.h"

namespace dravikrules_39_0 {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(FormalePruefung, ReportsOnlyTheFirstFaultOfAValue)
{
    // Several rows break more than one rule and so fix the order of the checks. Text@-2@0@0@0 has
    // three indices of 0, yet only zuKleineLfdNummer is expected. The two long values tell the
    // limits apart: 100,000 blanks are wertZuLang, while 99,998 letters and one two-byte character
    // reach the same number of bytes but only 99,999 characters, and are stringZuLang.
    const std::tuple<std::string, std::string, std::string> faelle[] = {
        {"Name@-2@1@1@1", "", "falscheAnzahlIndices"},
        {"Name@-2", "a", "falscheAnzahlIndices"},
        {"Text@-2@0@0@0", "a", "zuKleineLfdNummer"},
        {"Text@-2@9@0@1", "a", "zuKleineKontextnummer"},
        {"Text@-2@1@9@-7", "a", "zuKleineZeile"},
        {"Text@-2@9223372036854775807@6@2", "a", "zuGrosseLfdNummer"},
        {"Text@1@3@6@2", "a", "zuGrosseKontextnummer"},
        {"Notiz@-2@1@4", "ab", "zuGrosseZeile"},
        {"/Rechnung/Posten@-2@1@6", "", "zuGrosseZeile"},
        {"Name@1@1@1", "", "usbAngegebenBeiMaxUsbNull"},
        {"Umsatz@-2@1@1", "1", "keinUsbAngegeben"},
        {"Umsatz@0@1@1", "1", "zuKleinerUsb"},
        {"Umsatz@4@1@1", "1", "zuGrosserUsb"},
        {"Name@-2@1@1", "", "feldLeer"},
        {"Name@-2@1@1", std::string(100'000, ' '), "wertZuLang"},
        {"Name@-2@1@1", std::string(99'998, 'a') + "ä", "stringZuLang"},
        {"Name@-2@1@1", " a\t", "ZeichenNichtImZeichensatz"},
        {"Name@-2@1@1", "é", "ZeichenNichtImZeichensatz"},
        {"Name@-2@1@1", "a\xC3", "ZeichenNichtImZeichensatz"},
        {"Jahr@-2@1@1", " x ", "fuehrendesBlank"},
        {"Jahr@-2@1@1", "x ", "nachfolgendesBlank"},
        {"Jahr@-2@1@1", "x", "stringFalschesMuster"},
    };
    for (const auto& [name, wert, schluessel] : faelle) {
        Testlauf lauf({{name, wert}});
        // A refused value does not bring its section into being, so Kopf must be missing even for
        // rows whose field lies in it.
        lauf.voll([](Controller& c) { EXPECT_FALSE(c.getRunState().hatAbschnitt("Kopf")); });
        EXPECT_THAT(lauf.befunde(), ElementsAre(schluessel + " " + zeige(lauf.id(name))));
        EXPECT_THAT(lauf.ergebnis.getEintraege().at(0).text, Not(HasSubstr("<"))) << schluessel;
        EXPECT_THAT(lauf.logger.lines, Each(Not(HasSubstr("<fieldName>")))) << schluessel;
    }
}

TEST(FormalePruefung, NamesTheGroupWhoseIndexIsTooLarge)
{
    // The 7 counts rows of /Rechnung/Posten, which allows 5, so the text has to name that group
    // and not the field Anteil.
    Testlauf lauf({{"Anteil@-2@1@7@1@1", "1"}});
    lauf.pruefeFormal();
    EXPECT_THAT(lauf.ergebnis.getEintraege().at(0).text,
                AllOf(HasSubstr("'/Rechnung/Posten' wurde mit 7 "), HasSubstr("maximal 5 ")));
    EXPECT_THAT(lauf.logger.lines, Contains(HasSubstr("> hat formalen Fehler zuGrosseKontextnummer: ")));
}

TEST(FormalePruefung, ReportsUnknownNamesLastAndWithoutTheirIndices)
{
    // Jahr is given last but reported first. The unknown names lose their indices and the Usb 2
    // turns into 0, while -2 stays.
    Testlauf lauf({{"/A/Fremd@-2@1@2", "a"}, {"/A/Anders@2@3", "a"}, {"Jahr@-2@1@1", "x"}});
    lauf.pruefeFormal();
    EXPECT_THAT(lauf.befunde(), ElementsAre("stringFalschesMuster Jahr@-2@1@1", "feldUnbekannt Anders@0@0",
                                            "feldUnbekannt Fremd@-2@0@0"));
}

TEST(FormalePruefung, GivesTheRulesBothFormsOfAValueAndTheGroupsAroundIt)
{
    Testlauf lauf({{"Notiz@-2@1@1", "ä\r\n€"},
                   {"Roh@-2@1@1", " \tzu lang"},
                   {"Art@-2@1@1", "Handwerk"},
                   {"Betrag@-2@2@3@1", "1.50"},
                   {"/Rechnung/Posten@-2@2@3", "eigen"},
                   {"/Rechnung/Posten@-2@2@4", ""}});
    lauf.modus.darstellungsInformation.setWert(DarstellungsInformation::KEY_DezimalTrenner, ".");
    lauf.modus.darstellungsInformation.setWert(DarstellungsInformation::KEY_KonvertiereEnumerationen, "j");
    lauf.voll([&](Controller& c) {
        // /Rechnung@-2@2 was given no value of its own and reads as X because something below it
        // is filled; nothing was given under /Rechnung@-2@1, so it reads as empty.
        const std::pair<std::string_view, std::string_view> werte[] = {
            {"Notiz@-2@1@1", "ä\n€"},
            {"Roh@-2@1@1", "X"},
            {"Art@-2@1@1", "2"},
            {"Betrag@-2@2@3@1", "1,50"},
            {"/Rechnung@-2@2", "X"},
            {"/Rechnung@-2@1", ""},
            {"/Rechnung/Posten@-2@2@3", "eigen"},
            {"/Rechnung/Posten@-2@2@4", ""},
        };
        for (const auto& [name, wert] : werte) {
            EXPECT_EQ(c.getWertText(lauf.vorkommen(name)), wert) << name;
        }
        // The rules see 1,50, but the input as the caller wrote it stays available beside it.
        EXPECT_EQ(c.getRunState().getEingabewert(lauf.vorkommen("Betrag@-2@2@3@1")), "1.50");
    });
    EXPECT_THAT(lauf.befunde(), IsEmpty());
}

TEST(FormalePruefung, ExcludesFaultyFieldsSilentlyWhenOnlyHintsAreWanted)
{
    Testlauf lauf({{"Plz@-2@1@1@1", ""}, {"Jahr@-2@1@1", "x"}, {"/Fremd@-2@1", "a"}});
    lauf.modus.regelart = Regelart::HINWEIS;
    lauf.voll([&](Controller& c) {
        EXPECT_EQ(c.getFeldStatus(lauf.vorkommen("Jahr@-2@1@1")), FeldStatus::Ausgeschlossen);
        EXPECT_EQ(c.getFeldStatus(lauf.vorkommen("/Kopf/Adresse@-2@1@1")), FeldStatus::Leer);
        // Plz is faulty, so the group counts as empty unless the second argument asks for excluded
        // members too.
        EXPECT_EQ(c.getFeldStatus(lauf.vorkommen("/Kopf/Adresse@-2@1@1"), true), FeldStatus::Ausgeschlossen);
    });
    EXPECT_THAT(lauf.befunde(), IsEmpty());
}

} // namespace
} // namespace dravikrules_39_0
