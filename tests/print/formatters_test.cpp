/*
 * Checks the formatters that the registry hands out by the name of a field format. Each call
 * yields two texts, the value as printed and the value for the Kennzahl column, which the helper
 * format joins so that one comparison covers both. The tests steer a formatter through the field,
 * the variables of the state and the print data, and the tax year is 2021 throughout.
 */
#include "print/formatters.h"
#include "tests/print/fixture.h"

namespace zaro::print2::businesslogic::formatter {
namespace {

using testing::ElementsAre;

class FormatterTest : public PrintFixture {
protected:
    /// Value and Kennzahl column, joined by "|". The pattern also serves as the predefined type.
    std::string format(const std::string& feldformat, const std::string& wert, const std::string& muster = "")
    {
        feld.wert = wert;
        // The one pattern goes into three properties, so a case need not say which of them its
        // formatter reads.
        feld.zahlenformat = feld.datumsformat = feld.vordefinierterTyp = muster;
        feld.nachkommastellen = feldformat == "GeldBetragMitCent" ? 2 : 0;
        const Formatiert formatiert =
            FormatterRegistry::getInstance().getFormatter(feldformat).format({feld, state, "2021", printDaten});
        return formatiert.wert + "|" + formatiert.kennzahlWert;
    }

    DataField feld;
    // A pointer, so that a test can take the print data away.
    const iface::IPrintDaten* printDaten = &daten;
};

TEST_F(FormatterTest, FormatsByTypeAndPattern)
{
    // Amounts without a separator count in cents: "7" gives 0,07 and "-1234567" gives -12.345,67,
    // whereas "1234.56" already has its decimals and "1,5" stays as it is. An area is filled from
    // the right, so "12" becomes 0/00/12. A date without a year gets the tax year, but for TT.MM.
    // the Kennzahl column stays at 3112.
    const struct {
        const char *feldformat, *wert, *muster, *erwartet;
    } cases[] = {
        {"GeldBetragMitCent", "", "", "0,00|0,00"},
        {"GeldBetragMitCent", "7", "", "0,07|0,07"},
        {"GeldBetragMitCent", "-5", "", "-0,05|-0,05"},
        {"GeldBetragMitCent", "1,5", "", "1,5|1,5"},
        {"GeldBetragMitCent", "1234.56", "", "1.234,56|1.234,56"},
        {"GeldBetragMitCent", "-1234567", "", "-12.345,67|-12.345,67"},
        {"GeldBetragOhneCent", "-123456", "", "-123.456|-123.456"},
        {"GeldBetragOhneCent", "", "", "|"},
        {"Zahl", "12", "ha/a/m", "0/00/12|0/00/12"},
        {"Zahl", "123456", "ha/a/m", "12/34/56|12/34/56"},
        {"Zahl", "2021", "JJJJ", "2021|"},
        {"Datum", "05", "MM", "05.2021|05.2021"},
        {"Datum", "31.12.", "TT.MM.", "31.12.2021|3112"},
        {"Datum", "20211231", "JJJJMMTT", "31.12.2021|"},
        {"Datum", "2021", "JJJJMMTT", "2021|"},
        {"Datum", "01.02.2021", "TT.MM.JJJJ", "01.02.2021|01022021"},
        {"DatumBereich", "01.03.2020-30.06.2022", "", "01.03.2020-30.06.2022|0103202030062022"},
        {"DATUM_MMJJ", "03.21", "DATUM_MMJJ", "03.21|0321"},
        {"Steuernummer", "9181081508155", "Steuernummer", "181/815/08155|9181081508155"},
        {"Steuernummer", "123", "Steuernummer", "123|123"},
        {"IBAN", "DE02", "IBAN", "DE02|DE02"},
    };
    for (const auto& [feldformat, wert, muster, erwartet] : cases) {
        EXPECT_EQ(format(feldformat, wert, muster), erwartet) << feldformat << ' ' << wert;
    }
    // Values that do not fit their pattern, such as the tax number "123", are passed through
    // without a message.
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

TEST_F(FormatterTest, CutsTheRangesOfSomeFieldsToTheTaxPeriod)
{
    // This field has its range cut, while the DatumBereich case in the test above, with no
    // Kennung, keeps both full dates.
    feld.kennung = "/Anlage/0500703";
    // The Kennzahl column holds day and month within 2021: 01.03.2020-30.06.2022 is cut to 0101
    // and 3112, and a range wholly outside the year gives "keinWert". The printed value is not
    // cut.
    for (const auto& [wert, erwartet] : Texte{{"01.03.2021-30.06.2021", "01033006"},
                                              {"01.03.2020-30.06.2022", "01013112"},
                                              {"01.01.2019-31.12.2019", "keinWert"},
                                              {"01.01.2022-31.12.2023", "keinWert"},
                                              {"xx.xx.xxxx-xx.xx.2021", "2021"}}) {
        EXPECT_EQ(format("DatumBereich", wert), (wert + "|").append(erwartet));
    }
}

TEST_F(FormatterTest, PrintsYesAndNoWithTheTextsOfTheTemplate)
{
    EXPECT_EQ(format("Ja", "X"), "X|X");
    globals->setStringVariable("k_true_drucktext", "ja (${wert})");
    globals->setStringVariable("k_false_drucktext", "nein");
    EXPECT_EQ(format("Ja", "X"), "ja (X)|X");
    EXPECT_EQ(format("JaNein", "1"), "nein|1");
    // Until this variable names the value that means yes, "1" prints as no.
    local->setStringVariable("jaWert", "1");
    EXPECT_EQ(format("JaNein", "1"), "ja (1)|1");
    EXPECT_EQ(format("JaNein", "2"), "nein|2");
}

TEST_F(FormatterTest, PrintsADisplayTextWhereAskedAndPossible)
{
    feld.kennung = "/USt2A/Allg/Best_Art/E3002203";
    EXPECT_EQ(format("Enumeration", "2"), "2|2");
    // An empty text is enough, as the variable merely has to exist.
    local->setStringVariable("oberflaechenwertDrucken", "");
    EXPECT_EQ(format("Enumeration", "2"), "vereinnahmten Entgelten (§ 20 UStG)|2");
    // The display text comes from the print data, so without it the raw value is printed.
    printDaten = nullptr;
    EXPECT_EQ(format("Enumeration", "2"), "2|2");
}

TEST_F(FormatterTest, LogsWhatItCannotFormat)
{
    feld.kennung = "/A";
    EXPECT_EQ(format("Zeit", "12:00"), "12:00|12:00");
    // The pattern is empty here, so the predefined type is missing: the value is still printed,
    // but the Kennzahl column stays empty and the message names the field.
    EXPECT_EQ(format("IBAN", "DE02"), "DE02|");
    EXPECT_THAT(host.errors, ElementsAre("Unbekanntes Feldformat: Zeit. Es wird das Feldformat 'String' verwendet.",
                                         "Illegales Feldformat für VordefiniertFormatter: /A"));
}

} // namespace
} // namespace zaro::print2::businesslogic::formatter
