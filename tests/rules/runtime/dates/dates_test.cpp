/*
 * Checks dates from text to calendar arithmetic: parsing and formatting by pattern, shifting and
 * subtracting, ranges, and dates with unknown parts. Most tests are tables whose rows run through
 * one loop, with am() turning text into a date and alsText() turning results back, so expected
 * values stay readable. The parsers differ in how they report bad input: some return the empty
 * date, others throw, and the tests fix which does what. Functions that depend on today take no
 * clock argument, so a test that needs a certain year keeps a FixedClock in scope.
 */
#include "rules/runtime/dates/datum_bereich.h"
#include "rules/runtime/dates/qir_date.h"
#include "rules/runtime/dates/teilbekanntes_datum.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;
using tolvaren::platform::FixedClock;

constexpr const char* Lang = "dd.MM.yyyy";
constexpr const char* MitZeit = "dd.MM.yyyy HH:mm:ss";

DatumZeit am(const std::string& text)
{
    // A colon selects the format with time. Because the strict parser throws on a mismatch, a
    // mistyped literal fails the test at once and cannot slip through as an empty date.
    return parseDatumStreng({text, text.find(':') == std::string::npos ? Lang : MitZeit});
}

/// Without the time at midnight; "-" for the empty date.
std::string alsText(DatumZeit datum)
{
    return datum.istLeer() ? "-" : formatiereDatum(datum, datum == datum.ohneZeit() ? Lang : MitZeit);
}

TEST(Datum, IsReadByItsFormatAndCompletedWithTheYear)
{
    // The year 2024 passed below is used only where the format has a day and month but no year,
    // which is why "29.02" is valid. Without separators a single letter takes one digit, so
    // "122021" under "dMyyyy" is day 1, month 2. A pure time falls on 01.01.1970, not in 2024.
    const std::tuple<const char*, const char*, const char*> faelle[] = {
        {"24.12.2021", Lang, "24.12.2021"},
        {"1.2.2021", "d.M.yyyy", "01.02.2021"},
        {"1.2.2021", Lang, "-"},
        {"24-12-2021", Lang, "-"},
        {"24.12.2021 ", Lang, "-"},
        {"24.12.202", Lang, "-"},
        {"29.02.2023", Lang, "-"},
        {"31.12.1399", Lang, "-"},
        {"", Lang, "-"},
        {"29.02", "dd.MM", "29.02.2024"},
        {"29.02.", "dd.MM.", "29.02.2024"},
        {"2412", "ddMM", "24.12.2024"},
        {"122021", "dMyyyy", "01.02.2021"},
        {"2021-03-05T07:08:09", "yyyy-MM-dd'T'HH:mm:ss", "05.03.2021 07:08:09"},
        {"23:59", "HH:mm", "01.01.1970 23:59:00"},
        {"23:60", "HH:mm", "-"},
    };
    for (const auto& [wert, format, erwartet] : faelle) {
        EXPECT_EQ(alsText(parseMitJahr({wert, format}, 2024)), erwartet) << wert;
    }
    // A single d accepts one digit and the quoted T must appear literally, whereas dd insists on
    // two digits, so "1.02.2021" fails.
    EXPECT_TRUE(musterFuerFormat("d.MM.yyyy'T'HH").passtGanz("1-02-2021T23"));
    EXPECT_FALSE(musterFuerFormat(Lang).passtGanz("1.02.2021"));
}

TEST(Datum, TheStrictParseSaysWhatIsWrong)
{
    EXPECT_THAT([] { am("1.2.2021"); }, ThrowsMessage<std::runtime_error>(HasSubstr("datumPartsList")));
    // These texts fit the format and fail only on their values, so the message must differ from
    // the one for a text of the wrong shape above.
    for (const char* text : {"31.02.2021", "00.01.2021", "01.13.2021", "01.01.2021 24:00:00"}) {
        EXPECT_THAT([&] { am(text); }, ThrowsMessage<std::runtime_error>(HasSubstr("sind ungueltig"))) << text;
    }
    EXPECT_THROW(parseDatumStreng({"29.02", "dd.MM"}), std::runtime_error);
    // An impossible day throws here, but text that does not fit the format at all yields the empty
    // date. Callers have to handle both outcomes.
    EXPECT_THROW(parseDatumsWert({"31.02.2021", Lang}), std::out_of_range);
    EXPECT_TRUE(parseDatumsWert({"gestern", Lang}).istLeer());
}

TEST(Datum, MissingPartsLieAtEitherEndOfThePeriod)
{
    // Missing parts are set to the first or last possible value. For "02.2024" the end is day 29
    // because 2024 is a leap year; for "04" the year 2021 comes from the argument. Unusable input
    // gives the empty date at both ends and does not throw.
    const std::tuple<DatumsWert, const char*, const char*> faelle[] = {
        {{"02.2024", "MM.yyyy"}, "01.02.2024", "29.02.2024"},
        {{"2020", "yyyy"}, "01.01.2020", "31.12.2020"},
        {{"04", "MM"}, "01.04.2021", "30.04.2021"},
        {{"13.2021", "MM.yyyy"}, "-", "-"},
        {{"x", "MM.yyyy"}, "-", "-"},
    };
    for (const auto& [datum, anfang, ende] : faelle) {
        EXPECT_EQ(alsText(parseMitErgaenzung(datum, Ergaenzungsmodus::Anfang, 2021)), anfang);
        EXPECT_EQ(alsText(parseMitErgaenzung(datum, Ergaenzungsmodus::Ende, 2021)), ende);
    }
}

TEST(Datum, IsWrittenWithLeadingZerosAndClosingSeparator)
{
    const DatumZeit datum = am("05.03.2021 07:08:09");
    // Output is padded even for single letters, so "M/d/yyyy" still gives "03/05/2021".
    EXPECT_EQ(formatiereDatum(datum, "M/d/yyyy"), "03/05/2021");
    EXPECT_EQ(formatiereDatum(datum, "dd.MM."), "05.03.");
    EXPECT_EQ(formatiereDatum(datum, "yyyy-MM-dd'T'HH:mm:ss"), "2021-03-05T07:08:09");
    // A lone separator is a special case: it yields day, month and year joined by it, without
    // padding.
    EXPECT_EQ(formatiereDatum(datum, "/"), "5/3/2021");
    EXPECT_EQ(mitFuehrendenNullen("d.MM.yyyy"), Lang);
}

TEST(Datum, TwoDigitYearsNeverLieInTheFuture)
{
    {
        // The inner block ends this clock before the next one starts, so the same text is judged
        // once from 1999 and once from 2000.
        const FixedClock uhr({.year = 1999}); // 00 is 1900, which was no leap year.
        EXPECT_FALSE(istGueltigesDatum("000229", "yyMMdd"));
    }
    const FixedClock uhr({.year = 2000});
    EXPECT_TRUE(istGueltigesDatum("000229", "yyMMdd"));
    EXPECT_TRUE(istGueltigesDatum("12-2021", "MM.yyyy"));
    // In order: no 29 February in that year, month 13, day 0, a sign where a digit belongs, and
    // one digit too few.
    for (const char* text : {"010229", "001301", "000100", "0001+1", "00011"}) {
        EXPECT_FALSE(istGueltigesDatum(text, "yyMMdd")) << text;
    }
    // A day without its month is refused, although a month without a day was accepted above.
    EXPECT_FALSE(istGueltigesDatum("01.2021", "dd.yyyy"));
}

TEST(Datum, PartsOutOfRangeGiveTheEmptyDate)
{
    EXPECT_EQ(alsText(verbindeDatumUndZeit(am("01.02.1950 10:00:00"), zeitAus(23, 59, 59))), "01.02.1950 23:59:59");
    // The large numbers catch a range check made after narrowing: 257 cut to eight bits would be
    // day 1, and 0x1'0000'0000 + 2021 cut to 32 bits would be the year 2021. An empty time also
    // empties the combined date.
    for (const DatumZeit datum : {datumAus(257, 1, 2021), datumAus(1, 1, 0x1'0000'0000 + 2021), datumAus(1, 1, 10000),
                                  zeitAus(24, 0, 0), zeitAus(0, -1, 0), verbindeDatumUndZeit(heute(), {})}) {
        EXPECT_EQ(alsText(datum), "-");
    }
}

TEST(QIRDate, MovesByCalendarUnits)
{
    using enum Zeiteinheit;
    // Adding years keeps the last day of February last, so 28.02.2023 becomes 29.02.2024, but
    // adding a month to 28.02.2021 gives 28.03. and not 31.03. Days too high for the target month
    // are cut back, and "1,9" counts as 1. Results outside the years 1400 to 9999 are empty; 65536
    // years would look like no shift at all if cut to 16 bits.
    const std::tuple<const char*, const char*, Zeiteinheit, const char*> faelle[] = {
        {"28.02.2023", "1", Jahr, "29.02.2024"},
        {"29.02.2024 12:00:00", "-1", Jahr, "28.02.2023 12:00:00"},
        {"31.01.2021", "1", Monat, "28.02.2021"},
        {"28.02.2021", "1", Monat, "28.03.2021"},
        {"15.01.2021", "-13", Monat, "15.12.2019"},
        {"31.12.2021", "1,9", Tag, "01.01.2022"},
        {"01.01.1970", "-1", Stunde, "31.12.1969 23:00:00"},
        {"01.01.1400", "-1", Sekunde, "-"},
        {"31.12.9999", "1", Tag, "-"},
        {"01.01.2021", "65536", Jahr, "-"},
        {"01.01.2021", "-999999999999999", Monat, "-"},
        {"01.01.2021", "999999999999999", Tag, "-"},
    };
    for (const auto& [start, anzahl, einheit, erwartet] : faelle) {
        EXPECT_EQ(alsText(datumPlus(QIRDate(am(start)), QIRRationalNumber(anzahl), einheit).getWert()), erwartet)
            << start << " + " << anzahl;
    }
}

TEST(QIRDate, DifferencesCountWholeUnits)
{
    using enum Zeiteinheit;
    // A unit counts once it is complete: 14.03.2022 is a day short of the second year, and 23
    // hours are 0 days. The end of a shorter month completes the unit, so 31.01. to 28.02. is one
    // month. The last row spans 90.5 minutes and gives 90.
    const std::tuple<const char*, const char*, Zeiteinheit, int> faelle[] = {
        {"15.03.2020", "14.03.2022", Jahr, 1},         {"29.02.2020", "28.02.2021", Jahr, 1},
        {"31.01.2021", "28.02.2021", Monat, 1},        {"15.03.2020", "14.04.2021", Monat, 12},
        {"01.01.2021 01:00:00", "02.01.2021", Tag, 0}, {"01.01.2021 22:29:30", "02.01.2021", Minute, 90},
    };
    for (const auto& [von, bis, einheit, erwartet] : faelle) {
        EXPECT_EQ(datumsDifferenz(QIRDate(am(von)), QIRDate(am(bis)), einheit).getWert().toLong(), erwartet) << von;
        // Swapping the dates only flips the sign, so fractions are cut towards zero: -90.5 minutes
        // become -90, not -91.
        EXPECT_EQ(datumsDifferenz(QIRDate(am(bis)), QIRDate(am(von)), einheit).getWert().toLong(), -erwartet) << von;
    }
}

TEST(QIRDate, MissingAndExcludedDatesCarryOver)
{
    const QIRDate datum(am("05.03.2021"));
    const QIRDate leer({}, true, false);
    const QIRDate undefiniert({}, false, true);
    EXPECT_TRUE(datumPlus(datum, QIRRationalNumber::offeneNull(), Zeiteinheit::Tag).leer());
    EXPECT_TRUE(datumPlus(datum, QIRRationalNumber::ungueltigeZahl(), Zeiteinheit::Tag).undefiniert());
    EXPECT_TRUE(datumsDifferenz(datum, leer, Zeiteinheit::Tag).istOffen());
    // When one operand is empty and the other undefined, undefined wins.
    EXPECT_TRUE(datumsDifferenz(leer, undefiniert, Zeiteinheit::Tag).undefiniert());
    EXPECT_EQ(datumsteilAlsZahl(datum, Zeiteinheit::Monat), QIRRationalNumber(3));
    EXPECT_EQ(datumsteilAlsZahl(QIRDate(), Zeiteinheit::Jahr), QIRRationalNumber(0));

    EXPECT_TRUE(vergleicheDatumsWerte(Vergleichsoperator::Kleiner, datum.getWert(), am("06.03.2021")));
    // An empty date makes even the unequal comparison false, so this operator is not simply the
    // negation of equality.
    EXPECT_FALSE(vergleicheDatumsWerte(Vergleichsoperator::Ungleich, datum.getWert(), {}));
    EXPECT_THROW(vergleicheDatumsWerte(Vergleichsoperator::AbweichungUeber1, heute(), heute()), std::runtime_error);
}

TEST(DatumBereich, AnEndBeforeTheStartCrossesTheYearAsTheOptionSays)
{
    using enum BereichsOption;
    // The option takes effect only when the end lies before the start; equal ends stay in the same
    // year, as the last row shows. GleichesJahr leaves the reversed range as it is. A closing dot
    // on either end is tolerated although the format has none.
    const std::tuple<const char*, BereichsOption, const char*, const char*> faelle[] = {
        {"24.12.-05.01", GleichesJahr, "24.12.2021", "05.01.2021"},
        {"24.12.-05.01", AnfangImVorjahr, "24.12.2020", "05.01.2021"},
        {"24.12-05.01.", EndeImFolgejahr, "24.12.2021", "05.01.2022"},
        {"05.01-05.01", EndeImFolgejahr, "05.01.2021", "05.01.2021"},
    };
    for (const auto& [wert, option, anfang, ende] : faelle) {
        const Enden<DatumsWert> enden = parseDatumBereich(wert, "-", "dd.MM", true, 2021, option);
        // The strict parser refuses a date without a year, so this also proves that the year was
        // written into both the text and its format.
        EXPECT_EQ(alsText(parseDatumStreng(enden.anfang)), anfang);
        EXPECT_EQ(alsText(parseDatumStreng(enden.ende)), ende);
    }
    // Without a separator the text is halved, four characters each here. If a given separator does
    // not occur, the end stays empty.
    EXPECT_EQ(teileBereich("24120501", "").ende, "0501");
    EXPECT_EQ(teileBereich("24.12", "-").ende, "");
}

TEST(DatumBereich, OverlapsIncludeTheBounds)
{
    const auto januar = [](int von, int bis) { return DatumBereich(datumAus(von, 1, 2021), datumAus(bis, 1, 2021)); };
    EXPECT_TRUE(januar(5, 10).ueberschneidetEinen({{januar(1, 4), januar(10, 12)}}));
    // Neighbouring days do not touch: 4 is before 5 and 11 after 10. The reversed range 8 to 7
    // overlaps nothing, although both its days lie inside.
    EXPECT_FALSE(januar(5, 10).ueberschneidetEinen({{januar(1, 4), januar(11, 12), januar(8, 7)}}));
    EXPECT_THROW(januar(1, 32), std::runtime_error);
}

TEST(TeilbekanntesDatum, EachKindAllowsItsOwnZeros)
{
    // Each triple holds the expected result codes for kinds 1, 2 and 3, hence fehler[art - 1]
    // below. "00" and "0" are not interchangeable: "00.05.2021" gives 0 for all three kinds,
    // "0.05.2021" gives 60.
    const std::pair<const char*, std::array<int, 3>> faelle[] = {
        {"00.05.2021", {0, 0, 0}},    {"00.00.2021", {53, 0, 0}},   {"00.00.0000", {53, 55, 0}},
        {"01.00.2021", {53, 56, 56}}, {"01.00.0000", {53, 56, 58}}, {"00.05.0000", {55, 55, 58}},
        {"0.05.2021", {60, 60, 60}},  {"0.00.2021", {60, 61, 61}},  {"0.0.2021", {60, 60, 61}},
        {"1.0.2021", {54, 57, 57}},   {"00.0.2021", {54, 59, 59}},  {"00.0.0000", {54, 59, 62}},
    };
    for (const auto& [wert, fehler] : faelle) {
        EXPECT_EQ(pruefeTeilbekanntheit({wert, "d.M.yyyy"}, TeilBekanntArt::Bekannt), TeilbekanntFehler::Keiner);
        for (const int art : {1, 2, 3}) {
            EXPECT_EQ(static_cast<int>(pruefeTeilbekanntheit({wert, "d.M.yyyy"}, TeilBekanntArt(art))), fehler[art - 1])
                << wert << ", kind " << art;
        }
    }
}

TEST(TeilbekanntesDatum, UnknownPartsAreFilledAndPutBack)
{
    // Unknown day and month become 01 and an unknown year becomes 2000. A text too short for a
    // part keeps what it has, so "1" passes through unchanged.
    const std::pair<DatumsWert, const char*> faelle[] = {
        {{"00.00.2021", Lang}, "01.01.2021"},
        {{"00000000", "yyyyMMdd"}, "20000101"},
        {{"00", Lang}, "01"}, // Too short to have the other parts.
        {{"1", "yyyyMMdd"}, "1"},
    };
    for (const auto& [vorher, gefuellt] : faelle) {
        DatumsWert datum = vorher;
        // The text is changed in place, and the returned parts are what the second call needs to
        // restore the zeros.
        const std::vector<DatumsTeil> teile = fuelleUnbekannteTeile(datum);
        EXPECT_EQ(datum.wert, gefuellt);
        stelleUnbekannteTeileWiederHer(datum, teile);
        EXPECT_EQ(datum.wert, vorher.wert);
    }

    DatumsWert februar{"00.02.2024", Lang};
    ergaenzeTeilbekannt(februar, Ergaenzungsmodus::Ende);
    EXPECT_EQ(februar.wert, "29.02.2024");
}

TEST(TeilbekanntesDatum, SortsBehindEveryDateItMayStandFor)
{
    EXPECT_EQ(teilbekanntesDatum({"31.05.2021", Lang}), am("31.05.2021"));
    // The milliseconds rank how much is unknown: 997 for the day, 998 for day and month, 999 for
    // the whole date. On the same last day the vaguer date therefore sorts later, and behind every
    // full second. A wholly unknown date is placed at the end of the year 4000.
    EXPECT_EQ(teilbekanntesDatum({"00.05.2021", Lang}), am("31.05.2021 23:59:59") + 997ms);
    EXPECT_EQ(teilbekanntesDatum({"2021", "yyyy"}), am("31.12.2021 23:59:59") + 998ms);
    EXPECT_EQ(teilbekanntesDatum({"00.00.0000", Lang}), am("31.12.4000 23:59:59") + 999ms);
    EXPECT_THROW(teilbekanntesDatum({"00.13.2021", Lang}), std::out_of_range);
}

} // namespace
} // namespace dravikrules_39_0
