/*
 * Runs string, enumeration and yes/no formats against sample values through a FormatProbe, which
 * is built from a format description and optional display settings. A check yields a message key
 * or the full message text, empty when the value passes, and two conversions lead from the display
 * text to the stored value and back. The probe also keeps the last verdict and the entries
 * reported, so the tests can tell a refused value from a reported one.
 */
#include "rules/meta/formats/format_string.h"
#include "tests/rules/meta/formats/format_probe.h"

#include <gmock/gmock.h>

#include <thread>

namespace dravikrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The list is in neither numeric nor text order, so a comparison by position can be told from one
// by content.
constexpr std::string_view Werte[] = {"2", "10", "1"};
constexpr std::string_view Anzeigen[] = {"zwei", "zehn", "eins"};
constexpr std::string_view Kategorien[] = {"Farbe", "Form"};
// Row by row, one text per category for each value: value index times 2 plus category index. "10"
// has index 1, so its texts are at 2 and 3, "blau" and "eckig".
constexpr std::string_view KategorieTexte[] = {"rot", "rund", "blau", "eckig", "gelb", "spitz"};
constexpr EnumerationFormat Auswahl{
    .werte = Werte, .oberflaechenwerte = Anzeigen, .kategorien = Kategorien, .kategorieTexte = KategorieTexte};

TEST(FormatString, ChecksPatternThenLineBreaksThenCharacterCount)
{
    FormatProbe text(StringFormat{.minLaenge = 2, .maxLaenge = 3});
    // Three characters but six bytes in UTF-8: the limits count characters.
    EXPECT_EQ(text.pruefe("äöü"), "");
    EXPECT_EQ(text.text("ä"), "Das Feld '$/[]/F[1]$' muss mindestens 2 Zeichen enthalten.");
    EXPECT_EQ(text.text("abcd"), "Das Feld '$/[]/F[1]$' darf maximal 3 Zeichen enthalten.");
    // The value is also too long, with five characters against three, yet the line break is what
    // gets reported.
    EXPECT_EQ(text.pruefe("abcd\r"), "stringMitNewline");
    EXPECT_EQ(FormatProbe(StringFormat{.zeilenumbruch = true}).pruefe("a\nb"), "");

    // The pattern has to cover the whole value. "SO" contains both alternatives and still fails.
    FormatProbe muster(StringFormat{.muster = "S|O", .fehlertext = "$Feld$ ist '$Feld.Wert$'."});
    EXPECT_EQ(muster.pruefe("O"), "");
    EXPECT_EQ(muster.text("SO"), "$/[]/F[1]$ ist 'SO'.");
    // The forbidden line break goes unmentioned because the pattern is checked first.
    EXPECT_EQ(muster.pruefe("S\n"), "stringFalschesMuster");
}

TEST(FormatString, ReportsOneFormalErrorUnlessToldNotTo)
{
    FormatProbe probe(StringFormat{.maxLaenge = 1});
    EXPECT_EQ(probe.pruefe("ab"), "stringZuLang");
    ASSERT_EQ(probe.eintraege.size(), 1);
    EXPECT_EQ(probe.eintraege[0].regelName, "formalePruefung");
    EXPECT_EQ(probe.eintraege[0].kategorie, Kategorie::WERT_FEHLER);

    // This silences the message only; the verdict is still an error.
    probe.nichtMelden = true;
    EXPECT_EQ(probe.pruefe("ab"), "");
    EXPECT_EQ(probe.antwort, PruefErgebnis::Fehler);
}

TEST(FormatString, ThreadsShareAFormatFromItsFirstUse)
{
    // Nothing checks a value before the threads start, so they meet at the format's first use. The
    // probe is declared before the threads and therefore outlives them, as each jthread joins when
    // the vector is destroyed.
    const FormatProbe probe(StringFormat{.muster = "[a-f]+[0-7]"});
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            ErgebnisFacade ergebnis;
            LoggerImpl logger;
            EXPECT_EQ(probe.format->pruefe({"abc1", RtExternalIdentifier("F", {1}), ergebnis, false,
                                            probe.konvertierung, nullptr, logger, DatenImpl()}),
                      PruefErgebnis::Gueltig);
            EXPECT_EQ(probe.wert<int>("MinLaenge"), 1);
        });
    }
}

TEST(FormatEnumeration, TakesEitherItsValuesOrItsDisplayValues)
{
    FormatProbe intern(Auswahl);
    EXPECT_EQ(intern.pruefe("10"), "");
    EXPECT_EQ(intern.text("zehn"), "Das Feld '$/[]/F[1]$' enthält einen ungültigen Wert.");
    EXPECT_EQ(intern.darstellung("10"), "10");

    FormatProbe anzeige(Auswahl, {{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(anzeige.pruefe("zehn"), "");
    EXPECT_EQ(anzeige.pruefe("10"), "stringFalschesMuster");
    EXPECT_EQ(anzeige.intern("zehn"), "10");
    EXPECT_EQ(anzeige.darstellung("1"), "eins");
    // A value outside the list is shown unchanged.
    EXPECT_EQ(anzeige.darstellung("7"), "7");

    // With no display values to expect, the conversion setting changes nothing and the stored
    // values stay valid.
    FormatProbe ohneAnzeige(EnumerationFormat{.werte = Werte, .fehlertext = "Nein."},
                            {{"KonvertiereEnumerationen", "j"}});
    EXPECT_EQ(ohneAnzeige.pruefe("10"), "");
    EXPECT_EQ(ohneAnzeige.text("7"), "Nein.");

    // Without values there is nothing to choose from, so nothing is refused for not being one of them.
    EXPECT_EQ(FormatProbe(EnumerationFormat{.fehlertext = "Nein."}).pruefe("7"), "");
}

TEST(FormatEnumeration, SortsByItsListUnlessItIsOpen)
{
    const FormatDefinitionString geschlossen(Auswahl);
    // Position 2 against position 0; as text, "1" would come first.
    EXPECT_EQ(geschlossen.vergleiche("1", "2"), 1);
    EXPECT_EQ(geschlossen.vergleiche("1", "fremd"), -1);

    FormatProbe offen(NichtAbgeschlosseneEnumerationFormat{.werte = Werte, .maxLaenge = 5});
    EXPECT_EQ(offen.format->vergleiche("1", "2"), -1);
    // An open enumeration compares as text and ignores case. By character code "abc" would come
    // after "ABD".
    EXPECT_EQ(offen.format->vergleiche("abc", "ABD"), -1);
    EXPECT_EQ(offen.format->vergleiche("abc", "ABC"), 0);
    EXPECT_EQ(offen.pruefe("fremd"), "");
    EXPECT_EQ(offen.pruefe("fremde"), "stringZuLang");
    EXPECT_THAT(offen.wert<std::vector<std::string>>("EnumerationWerte"), ElementsAre("2", "10", "1"));
    EXPECT_TRUE(offen.format->getWert("EnumerationOberflaechenwerte").empty());
}

TEST(FormatEnumeration, AnswersTheCategoriesOfAValue)
{
    const FormatDefinitionString format(Auswahl);
    const EnumerationCategory zehn{{"Farbe", "blau"}, {"Form", "eckig"}};
    EXPECT_EQ(format.getEnumerationCategory("10"), zehn);
    EXPECT_EQ(FormatProbe(Auswahl).wert<EnumerationCategoryValues>("EnumerationCategoryValues").at("10"), zehn);
    EXPECT_FALSE(format.hatEnumerationCategory("7"));
    // An unknown value or category gives an empty text, not an exception.
    EXPECT_EQ(format.getKategorieText("7", "Farbe"), "");
    EXPECT_EQ(format.getKategorieText("2", "Groesse"), "");
}

TEST(FormatJaNein, ExpectsAndConvertsTheDisplayTexts)
{
    EXPECT_EQ(FormatProbe(JaFormat{"X"}).pruefe("X"), "");
    EXPECT_EQ(FormatProbe(JaFormat{"X"}).pruefe("x"), "feldJaFalsch");

    // Only the display text of yes is replaced, so the stored "X" is now refused as input.
    FormatProbe kreuz(JaFormat{"X"}, {{"WertWahr", "ja"}});
    EXPECT_THAT(kreuz.text("X"), HasSubstr("nur 'ja' (für Ja)"));
    EXPECT_EQ(kreuz.intern("ja"), "X");
    EXPECT_EQ(kreuz.darstellung("X"), "ja");
    EXPECT_EQ(kreuz.darstellung(""), "");

    // No has no display text of its own here and keeps "2" in both directions.
    FormatProbe wahl(JaNeinFormat{"1", "2"}, {{"WertWahr", "ja"}});
    EXPECT_EQ(wahl.pruefe("2"), "");
    EXPECT_THAT(wahl.text("1"), HasSubstr("nur 'ja' (für Ja) oder '2' (für Nein) eingetragen"));
    EXPECT_EQ(wahl.intern("ja"), "1");
    EXPECT_EQ(wahl.intern("null"), "null");
    EXPECT_EQ(wahl.darstellung("2"), "2");
    EXPECT_EQ(wahl.format->vergleiche("1", "2"), -1);
    wahl.sornModus = true;
    EXPECT_THAT(wahl.text("1"), HasSubstr("enthaltene Wert"));
}

} // namespace
} // namespace dravikrules_39_0
