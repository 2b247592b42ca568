/*
 * Feeds number formats with accepted and refused values and compares the message key and a
 * fragment of the message text. A value can break several rules at once, and just one is reported,
 * so the tables also pin down the order of the checks. The remaining tests cover the decimal
 * separator used for display, comparison by value and the answers to key queries.
 */
#include "tests/rules/meta/formats/format_probe.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::HasSubstr;

constexpr ZahlFormat Euro{.geldbetrag = true, .vorzeichen = true, .vorkommastellen = 12};
constexpr ZahlFormat Cent{.geldbetrag = true, .vorkommastellen = 12, .nachkommastellen = 2};
// Differs from Cent in refusing zero, which decides the message for "-0,00": here it is the zero
// that is reported, under Cent the sign.
constexpr ZahlFormat CentOhneNull{.geldbetrag = true, .nullErlaubt = false, .nachkommastellen = 2};
// Leading zeros are allowed, so "007" passes. "-00" is refused for being zero.
constexpr ZahlFormat Anzahl{.vorzeichen = true, .nullErlaubt = false, .fuehrendeNullen = true, .vorkommastellen = 3};
constexpr ZahlFormat DreiStellen{.vorzeichen = true, .vorkommastellen = 2, .nachkommastellen = 3};
// The two settings form a range: at least 1 and at most 3 decimals.
constexpr ZahlFormat EinsBisDrei{.nachkommastellen = 1, .maxNachkommastellen = 3};
// An open number of decimals with a maximum means 0 to 2, so "1" passes without a separator.
constexpr ZahlFormat BisZwei{.nachkommastellen = Unbegrenzt, .maxNachkommastellen = 2};
constexpr ZahlFormat Beliebig{.nachkommastellen = Unbegrenzt};
// Both length and value are limited. The length counts the sign, so "-10000" has six characters
// and is reported as too long before its value is compared with -10.
constexpr ZahlFormat Begrenzt{
    .geldbetrag = true, .vorzeichen = true, .minLaenge = 2, .maxLaenge = 5, .minWert = "-10", .maxWert = "22000"};

TEST(FormatZahl, AcceptsValuesUpToTheLimits)
{
    // Values right at a limit. "1,23456789012345" has 15 digits, the most that are accepted, and
    // the twelve nines fill the places before the comma without the sign being counted.
    const std::pair<ZahlFormat, std::string_view> faelle[] = {
        {Euro, "0"},          {Euro, "-999999999999"}, {Cent, "0,50"},   {Anzahl, "007"},
        {EinsBisDrei, "1,5"}, {EinsBisDrei, "1,500"},  {BisZwei, "1"},   {Beliebig, "1,23456789012345"},
        {Begrenzt, "-10"},    {Begrenzt, "22000"},     {BisZwei, "1,25"}};
    for (const auto& [format, wert] : faelle) {
        FormatProbe probe(format);
        EXPECT_EQ(probe.text(wert), "") << wert;
        EXPECT_EQ(probe.antwort, PruefErgebnis::Gueltig) << wert;
    }
}

TEST(FormatZahl, ReportsTheFirstFaultInWordsThatFitTheFormat)
{
    // Where a value has several faults, the key shows which check comes first. "+5x" is reported
    // for its characters, not its plus. "922337203685477580,8" has 19 digits, which without the
    // comma make 2 to the power of 63, and is stopped by the digit limit before its decimals
    // matter.
    const struct {
        ZahlFormat format;
        // The text is only a fragment, chosen where the wording depends on the format, such as the
        // number of decimals or whether a minus is allowed.
        std::string_view wert, schluessel, text;
    } faelle[] = {
        {Euro, "+5", "zahlMitPlus", "Der Betrag 0 sowie positive Beträge"},
        {Cent, "+5", "zahlMitPlus", "Geldbeträge müssen ohne Vorzeichen"},
        {Euro, "+5x", "zahlHatUngueltigeZeichen", "ein negatives Vorzeichen voranzustellen"},
        {Euro, "-", "zahlHatUngueltigeZeichen", "Volle Geldbeträge"},
        {Euro, "5\n", "zahlHatUngueltigeZeichen", "Volle Geldbeträge"},
        {Cent, "5.00", "zahlHatUngueltigeZeichen",
         "Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte"},
        {Cent, ",50", "zahlHatUngueltigeZeichen", "'0,00'"},
        {Cent, "5,", "zahlHatUngueltigeZeichen", "'0,00'"},
        {Anzahl, "", "zahlHatUngueltigeZeichen", "ganzzahligen Wert"},
        {Beliebig, "1,2,3", "zahlHatUngueltigeZeichen", "muss eine Zahl sein."},
        {Beliebig, "1,234567890123456", "stelligkeitZuLang", "maximal 15 Stellen"},
        {Begrenzt, "922337203685477580,8", "stelligkeitZuLang", "maximal 15 Stellen"},
        {Cent, "-1,00", "zahlMitVorzeichen", "ohne Vorzeichen eingetragen"},
        {Cent, "-0,00", "zahlMitVorzeichen", "ohne Vorzeichen eingetragen"},
        {CentOhneNull, "-0,00", "zahlIstNull", "größer als 0"},
        {Euro, "-0", "zahlNullEnthaeltVorzeichen", "ohne Vorzeichen eingegeben"},
        {Anzahl, "-00", "zahlIstNull", "ungleich 0"},
        {Euro, "5,0", "zahlHatDezimalTrenner", "Volle Geldbeträge"},
        {DreiStellen, "5", "zahlOhneDezimalTrenner", "'0,000' oder '-0,000' mit genau 3 Nachkommastellen"},
        {Cent, "1,0", "zahlFalscheAnzahlNachkommastellen", "genau 2"},
        {Cent, "1,000", "zahlFalscheAnzahlNachkommastellen", "genau 2"},
        {EinsBisDrei, "1,0000", "zahlFalscheAnzahlNachkommastellen", "mit 1 bis 3 Nachkommastellen"},
        {BisZwei, "1,000", "zahlFalscheAnzahlNachkommastellen", "mit 0 bis 2 Nachkommastellen"},
        {Euro, "1000000000000", "zahlZuvieleVorkommastellen", "12 Stellen und ein negatives Vorzeichen"},
        {Cent, "1000000000000,00", "zahlZuvieleVorkommastellen", "12 Vorkommastellen enthalten"},
        {Anzahl, "1000", "zahlZuvieleVorkommastellen", "3 Stellen und"},
        {DreiStellen, "100,000", "zahlZuvieleVorkommastellen", "2 Vorkommastellen und"},
        {Cent, "01,00", "zahlHatFuehrendeNullen", "führende Nullen"},
        {Euro, "-01", "zahlHatFuehrendeNullen", "führende Nullen"},
        {Begrenzt, "1", "zahlZuKurz", "mindestens 2 Zeichen"},
        {Begrenzt, "-10000", "zahlZuLang", "maximal 5 Zeichen"},
        {Begrenzt, "-11", "zahlZuKlein", "größer oder gleich -10 sein"},
        {Begrenzt, "22001", "zahlZuGross", "kleiner oder gleich 22000 sein"},
    };
    for (const auto& fall : faelle) {
        // A new probe for each case keeps earlier findings out of the comparison.
        FormatProbe probe(fall.format);
        EXPECT_EQ(probe.pruefe(fall.wert), fall.schluessel) << fall.wert;
        EXPECT_THAT(probe.text(fall.wert), HasSubstr(fall.text)) << fall.wert;
    }
}

TEST(FormatZahl, FollowsTheDisplaySeparator)
{
    FormatProbe probe(Cent, {{"DezimalTrenner", "."}});
    EXPECT_EQ(probe.pruefe("1.50"), "");
    // With a point as separator the comma becomes the forbidden character, and both the sample and
    // the hint in the message follow.
    EXPECT_THAT(probe.text("1,50"), HasSubstr("'0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata"));
    // The stored form keeps the comma whatever the display uses.
    EXPECT_EQ(probe.intern("1.50"), "1,50");
    EXPECT_EQ(probe.darstellung("1,50"), "1.50");
    EXPECT_EQ(probe.format->getNullwert(probe.konvertierung), "0.00");
    // With 1 to 3 decimals there is no fixed number to fill up, so zero comes without any.
    EXPECT_EQ(FormatProbe(EinsBisDrei).format->getNullwert(probe.konvertierung), "0");
}

TEST(FormatZahl, ComparesByValueAndAnswersKeys)
{
    const FormatProbe probe(Beliebig);
    // As text, "9,5" would come after "10".
    EXPECT_EQ(probe.format->vergleiche("9,5", "10"), -1);
    EXPECT_EQ(probe.format->vergleiche("1,50", "1,5"), 0);
    // An unlimited number of decimals is answered as 0, whereas a limit that was not set, as in
    // the next query, gives an empty answer.
    EXPECT_EQ(probe.wert<int>("Nachkommastellen"), 0);
    EXPECT_TRUE(probe.format->getWert("Vorkommastellen").empty());
    // Without a maximum of its own, the format answers with its fixed number of decimals.
    EXPECT_EQ(FormatProbe(Cent).wert<int>("MaxNachkommastellen"), 2);
    EXPECT_EQ(FormatProbe(Cent).wert<std::string>("Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(FormatProbe(Euro).wert<std::string>("Feldtyp"), "GeldBetragOhneCent");
}

} // namespace
} // namespace dravikrules_39_0
