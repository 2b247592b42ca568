/*
 * Converts single values from a source field's format into that of a target field and compares the
 * resulting text. The helper builds both format definitions, picks the transformation by the
 * source's field type and passes it the conversion kind and the two field descriptions. The tables
 * cover rounding, sign changes, dates, yes/no values, enumerations and texts, and the last test
 * covers what is refused by exception.
 */
#include "rules/meta/formats/wert_transformation.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::ThrowsMessage;

constexpr std::string_view Werte[] = {"a", "b"};

constexpr ZahlFormat Ganz{};
constexpr ZahlFormat Cent{.nachkommastellen = 2};
// Only a maximum is set, so trailing zeros are dropped: "-12.5" where Cent gives "-12.50".
constexpr ZahlFormat BisZwei{.maxNachkommastellen = 2};
constexpr DatumFormat Datum{"dd.MM.yyyy"};

/// From a form with a decimal comma into one with a point, where texts have three characters.
std::string wandle(std::string_view wert, const FormatBeschreibung& von, std::string_view art,
                   const FormatBeschreibung& nach, bool negativZuNull = false)
{
    // Both definitions are passed on by dereferencing, so they have to stay alive for the whole
    // call.
    const auto quelle = erzeugeFormatDefinition(von);
    const auto ziel = erzeugeFormatDefinition(nach);
    // The source type alone selects the transformation; the target only shapes its output.
    return getWertTransformation(quelle->getFeldtyp())
        .wandle(wert, {parseKonvertierungsart(art), "fest", negativZuNull},
                {.name = "Q", .format = *quelle, .dezimalTrenner = ',', .wertZuordnung = {{"a", "x"}}},
                {.name = "Z", .format = *ziel, .dezimalTrenner = '.', .maxLaenge = 3});
}

TEST(WertTransformation, GivesAValueTheFormOfItsTarget)
{
    // Rounding up and down follows the number line, not the magnitude: -1,99 goes up to -1 and
    // -1,01 down to -2. A sign change comes after the rounding, so 1,01 rounded up becomes 2 and
    // then -2. A result of zero gets no minus.
    const struct {
        std::string_view wert;
        FormatBeschreibung von;
        // Names are accepted in lower case as well, and an empty one acts like "NONE" here.
        std::string_view art;
        FormatBeschreibung nach;
        // Without a rounding kind decimals are kept, so "3,50" stays "3.50" even for a target
        // without decimals. The target's limit of three characters applies only with "TRUNCATE"
        // and counts characters, so "Größe" becomes "Grö".
        std::string_view ergebnis;
    } faelle[] = {
        {"12,50", Cent, "runden", Cent, "13.00"},
        {"-1,99", Cent, "AUFRUNDEN", Ganz, "-1"},
        {"-1,01", Cent, "ABRUNDEN", StringFormat{}, "-2"},
        {"0,40", Cent, "RUNDEN_UND_VORZEICHEN_WECHSEL", Cent, "0.00"},
        {"1,01", Cent, "AUFRUNDEN_UND_VORZEICHEN_WECHSEL", Ganz, "-2"},
        {"1,99", Cent, "ABRUNDEN_UND_VORZEICHEN_WECHSEL", Ganz, "-1"},
        {"12,50", Cent, "VORZEICHEN_WECHSEL", BisZwei, "-12.5"},
        {"-100,00", Cent, "VORZEICHEN_WECHSEL", BisZwei, "100"},
        {"12,50", Cent, "VORZEICHEN_WECHSEL", Cent, "-12.50"},
        {"12,50", Cent, "VORZEICHEN_WECHSEL", Ganz, "-13"},
        {"3", Ganz, "", Cent, "3.00"},
        {"3,5", BisZwei, "NONE", Cent, "3.50"},
        {"3,50", Cent, "NONE", Ganz, "3.50"},
        {"3", Ganz, "KONSTANTE_ZUORDNUNG", Ganz, "fest"},
        {"29.02.2020", Datum, "FOLGE_JAHR", Datum, "28.02.2021"},
        {"29.03.2020", Datum, "FOLGE_JAHR", DatumFormat{"yyyy-MM-dd"}, "2021-03-29"},
        {"00.00.0000", Datum, "FOLGE_JAHR", Datum, "00.00.0000"},
        {"29.02.2100", Datum, "FOLGE_JAHR", Datum, "29.02.2101"}, // No leap year, so nothing to move.
        {"07.03.2021", Datum, "NONE", VordefiniertFormat{"DATUM_MMJJ"}, "03.21"},
        {"07.03.2021", Datum, "NONE", StringFormat{}, "07.03.2021"},
        {"01.02.2021-03.04.2021", DatumBereichFormat{"dd.MM.yyyy"}, "NONE",
         DatumBereichFormat{.datumsformat = "MMdd", .trenner = "/"}, "0201/0403"},
        {"01.02.2021--03.04.2021", DatumBereichFormat{.datumsformat = "dd.MM.yyyy", .trenner = "--"}, "NONE",
         DatumBereichFormat{.datumsformat = "MMdd", .trenner = "/"}, "0201/0403"},
        {"X", JaFormat{"X"}, "NONE", JaNeinFormat{"1", "2"}, "1"},
        {"Y", JaFormat{"X"}, "NONE", JaFormat{"1"}, "Y"},
        {"2", JaNeinFormat{"1", "2"}, "NONE", JaNeinFormat{"j", "n"}, "n"},
        {"1", JaNeinFormat{"1", "2"}, "NONE", JaFormat{"X"}, "1"},
        {"a", EnumerationFormat{Werte}, "WERTE_ZUORDNUNG", StringFormat{}, "x"},
        {"b", EnumerationFormat{Werte}, "WERTE_ZUORDNUNG", StringFormat{}, "b"},
        {"a", EnumerationFormat{Werte}, "NONE", StringFormat{}, "a"},
        {"Größe", StringFormat{}, "TRUNCATE", StringFormat{}, "Grö"},
        {"Größe", StringFormat{}, "NONE", StringFormat{}, "Größe"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(wandle(fall.wert, fall.von, fall.art, fall.nach), fall.ergebnis) << fall.wert << ' ' << fall.art;
    }
    // The negative value is replaced by zero and then gets the target's two decimals.
    EXPECT_EQ(wandle("-3", Ganz, "NONE", Cent, true), "0.00");
}

TEST(WertTransformation, RefusesWhatItCannotCarry)
{
    // The kind exists but does not apply to numbers, so the message names the field.
    EXPECT_THAT([] { wandle("1", Ganz, "TRUNCATE", Ganz); },
                ThrowsMessage<std::runtime_error>(
                    "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'Q' nicht unterstuetzt"));
    // An unknown name already fails while it is parsed, before any field is involved.
    EXPECT_THAT([] { wandle("1", Ganz, "HALBIEREN", Ganz); },
                ThrowsMessage<std::runtime_error>("Die Konvertierungsart 'HALBIEREN' wird nicht unterstuetzt."));
    EXPECT_THAT([] { wandle("1", VordefiniertFormat{"FAMKASchluessel"}, "NONE", Ganz); },
                ThrowsMessage<std::runtime_error>("Der Feldtyp 'FAMKASchluessel' wird nicht unterstuetzt."));
    // The source has no day to give to a target that needs one.
    EXPECT_THROW(wandle("03.2021", DatumFormat{"MM.yyyy"}, "NONE", Datum), std::out_of_range);
}

} // namespace
} // namespace dravikrules_39_0
