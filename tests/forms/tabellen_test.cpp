/*
 * Checks what the validator's tables say: fixed facts, descriptions of fields and rules, formats,
 * and the additional mandatory fields. Many answers come as boost::any, so a test has to name the
 * exact type it expects. Formats are tested by running a real check on a single value. The tests
 * that ask the validator share one instance, which is therefore already set up when the last test
 * repeats a step of that work.
 */
#include "forms/t93_2021/tables/additiv_pflichtfelder.h"
#include "rules/meta/model/entities.h"
#include "rules/meta/model/meta_data_validierung.h"
#include "tests/forms/erklaerung.h"

#include <gmock/gmock.h>

#include <chrono>

namespace zaro_t93_2021::test {
namespace {

using namespace testing;

template <typename Entity>
const Entity& frage(std::string_view schluessel, const std::string& name)
{
    // The cast needs the exact pointer type, including const, and throws for any other.
    return *boost::any_cast<const Entity*>(validator().getMeta().getWertParams(schluessel, {name}));
}

bool istFormalRichtig(const std::string& feld, const std::string& wert)
{
    DatenImpl daten;
    // The value goes in directly and not through `erklaerung`, which would split it at white
    // space; some of the values hold blanks, tabs or line breaks.
    daten.addWert(*felder(feld).begin(), wert);
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    // Without this mode the mandatory fields that are absent would be reported too, and no single
    // value could pass.
    validator().checkAll(daten, {}, ergebnis, {.pruefungsart = Pruefungsart::NurFormalOhnePflichtFeldPruefung}, logger);
    return ergebnis.getEintraege().empty();
}

TEST(Meta, AnswersItsFixedFactsAsTheModelDoes)
{
    const auto text = [](std::string_view schluessel) {
        return boost::any_cast<std::string>(validator().getInfo(schluessel));
    };
    EXPECT_EQ(text("VZ"), "2021");
    // An empty text is an answer, unlike the empty any that AppVersion gives below.
    EXPECT_EQ(text("BranchUrsprung"), "");
    EXPECT_EQ(boost::any_cast<char>(validator().getInfo("Dezimaltrenner")), ',');
    EXPECT_TRUE(validator().getInfo("AppVersion").empty());
    EXPECT_TRUE(validator().getInfo("MaxAnzahlUSB").empty());
    // Keys are case-sensitive: VZ is answered, vz is refused with an exception.
    EXPECT_THAT([] { validator().getInfo("vz"); },
                ThrowsMessage<std::runtime_error>(StrEq("Der Schlüssel wird nicht unterstützt!")));

    // The same fact must come out the same through getInfo and through the metadata object.
    const IMetaDatenartVZApp& meta = validator().getMeta();
    for (const std::string& schluessel :
         woerter("Datenart LangName Version Anwendung DRVersion DRServletname DRHostname")) {
        EXPECT_EQ(text(schluessel), wertAls<std::string>(meta, schluessel));
    }
    for (const std::string& schluessel :
         woerter("VZbasiert Feldnamen_Eindeutig MitOberflaeche Teilgenerierung Jahressteuer")) {
        EXPECT_EQ(boost::any_cast<bool>(validator().getInfo(schluessel)), wertAls<bool>(meta, schluessel))
            << schluessel;
    }
    EXPECT_TRUE(meta.istGeneriertesModell());
    EXPECT_FALSE(meta.getWert("XMLReader").empty());
    EXPECT_FALSE(meta.getWert("XMLWriter").empty());
}

TEST(Tabellen, DescribeFieldsAndRules)
{
    const auto& berichtigt = frage<IMetaFeld>("MetaFeld", "/USt2A/Ber_Erkl/E3000601");
    EXPECT_EQ(berichtigt.getSbKz(Indizes{1, 1, 1}, ""), "11");
    EXPECT_EQ(berichtigt.getSbKzZusatz(Indizes{1, 1, 1}, ""), "110");

    const auto& regel = frage<IMetaRegel>("MetaRegel", "/USt2A/Allg/Unternehmen/USt_30096");
    EXPECT_EQ(wertAls<std::string>(regel, "Fehlercode"), "30096");
    EXPECT_EQ(wertAls<int>(*wertAls<const IMetaFeld*>(regel, "Fehlerfeld"), "Validierung"), 2);
}

TEST(Tabellen, LetARuleReferToOneRowOrToAll)
{
    const auto referenzen = [](const std::string& regel) {
        return validator().getMeta().getMetaDataValidierung().getReferenzierteFeldIdentifier(regel);
    };
    using Id = RtInternalIdentifier;
    // The third index tells which row is meant: 0 stands for all rows, which 31002 adds up, and -1
    // for the row that 31000 is looking at.
    EXPECT_THAT(referenzen("/FV/Aufst_aller_vertr_Unt/USt_2020_31002_FV"),
                ElementsAre(Id("E3300204", {1, 1, 0, 1}), Id("E3300301", {1, 1, 1, 1})));
    EXPECT_THAT(
        referenzen("/FV/Aufst_aller_vertr_Unt/Einz/USt_2020_31000_FV"),
        ElementsAre(Id("E3300201", {1, 1, -1, 1}), Id("E3300202", {1, 1, -1, 1}), Id("E3300204", {1, 1, -1, 1})));
}

TEST(Tabellen, GiveEachFieldItsFormat)
{
    // The values lie close to the limits. E3003303 takes twelve digits but not thirteen, and no
    // leading zeros; E3003304 wants a comma and exactly two decimals. E3002301 ends at 22000 and
    // at -9999. E3001401 is written without a dot after the month, E3202902 with one, and 29.02 is
    // refused, a day that 2021 does not have.
    const struct {
        std::string feld;
        std::vector<std::string> richtig, falsch;
    } faelle[] = {
        {"E3000901", {"Œuvre ÿ € & Söhne ~"}, {"a\tb", "a\nb", "a\u00A0b", "¤", "©"}},
        {"E3003303", {"-5", "0", "999999999999"}, {"007", "1,5", "1000000000000"}},
        {"E3003304", {"-5,00"}, {"5", "5,0", "5.00"}},
        {"E3008701", {"5,00"}, {"-5,00"}},
        {"E3002301", {"22000", "-9999"}, {"22001", "-10000"}},
        {"E3001401", {"01.01-31.12"}, {"01.01.-31.12.", "29.02-31.12"}},
        {"E3202902", {"01.07."}, {"01.07"}},
        {"E3001403", {"01067"}, {"1067", "0106a"}},
        {"E3200902", {"1", "12.34-5 67"}, {"-1", "12345678901"}},
        {"Zeitraum", {"2021"}, {"21", "20211", "2O21"}},
        {"Unterfallart", {"50"}, {"51"}},
        {"Vorgang", {"01"}, {"1"}},
        {"OrdNrArt", {"S", "O"}, {"|", "s"}},
        {"TeleNummer", {"A1Z"}, {"A|Z", "a1z"}},
    };
    for (const auto& fall : faelle) {
        for (const std::string& wert : fall.richtig) {
            EXPECT_TRUE(istFormalRichtig(fall.feld, wert)) << fall.feld << "=" << wert;
        }
        for (const std::string& wert : fall.falsch) {
            EXPECT_FALSE(istFormalRichtig(fall.feld, wert)) << fall.feld << "=" << wert;
        }
    }
    // Guards the size of the whole character set, of which the cases above try just a few.
    EXPECT_EQ(validator().getMeta().getMetaDataValidierung().getErlaubteZeichen().count(), 188);
}

TEST(Tabellen, RefuseAHugeAccountNumberWithoutBacktracking)
{
    const auto start = std::chrono::steady_clock::now();
    // The x at the very end makes the value fail only after 99,000 fitting digits, the worst case
    // for a pattern that goes back and tries shorter matches.
    EXPECT_FALSE(istFormalRichtig("E3200902", std::string(99'000, '1') + "x"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(AdditivPflichtfelder, FollowFromTheFieldsInQuestion)
{
    // Each section adds its own mandatory fields.
    const std::string hauptvordruck = " E3000901 E3011101 E3011301 E3011401";
    // A second field can remove a demand: E3201303 alone calls for E3201302, but no longer once
    // E3201001 is there. Likewise E3009801 is demanded beside E3100902 but not beside E3006201.
    // The fields of `hauptvordruck` are absent where just the E32 or E33 fields shown are given.
    const std::pair<std::string, std::string> faelle[] = {
        {"E3300204[5]", "E3300301"},
        {"E3201303", "E3201302 E3201101"},
        {"E3201303 E3201001", "E3201101"},
        {"E3002202", "E3002201 E3002202" + hauptvordruck},
        {"E3102303", "E3102303 E3102304 E3102401 E3009501 E3009801 E3010201 E3010601" + hauptvordruck},
        {"E3003303 E3100902", "E3009801 E3010201 E3010601" + hauptvordruck},
        {"E3003303 E3006201", "E3010201 E3010601" + hauptvordruck},
        {"E3010601", "E3010601" + hauptvordruck},
    };
    for (const auto& [gegeben, pflicht] : faelle) {
        // Kept in a variable because the set is read by reference from inside it; a temporary
        // could be gone before the loop runs.
        const boost::any antwort = validator().getMeta().getWertParams("PflichtFelder", {felder(gegeben)});
        std::vector<std::string> namen;
        for (const RtExternalIdentifier& feld : boost::any_cast<const IdentifierMenge&>(antwort)) {
            namen.push_back(beschreibe(feld));
        }
        EXPECT_THAT(namen, UnorderedElementsAreArray(woerter(pflicht))) << gegeben;
    }
}

TEST(AdditivPflichtfelder, CanBeListedAsText)
{
    // The empty entry between two semicolons is skipped, and the last member is 1 although the
    // text does not mention it.
    EXPECT_THAT(parseIdentifierListe("E3300204[1,1,0,1];;E3009801[1,1,1];"),
                ElementsAre(FieldsAre("E3300204", Indizes{1, 1, 0, 1}, 1), FieldsAre("E3009801", Indizes{1, 1, 1}, 1)));
    EXPECT_THAT(parseIdentifierListe(""), IsEmpty());
}

TEST(AdditivPflichtfelder, DoNotPileUpWhenASetUpIsRepeated)
{
    const IMetaDataValidierung& bereitsEingerichtet = validator().getMeta().getMetaDataValidierung();
    // Running the set-up again on finished metadata must give the same 42 entries and not add to
    // them.
    EXPECT_THAT(erzeugeAdditivPflichtfelder(bereitsEingerichtet), SizeIs(42));
}

} // namespace
} // namespace zaro_t93_2021::test
