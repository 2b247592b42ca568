#include "tests/rules/meta/formats/format_probe.h"

#include <gmock/gmock.h>

namespace dravikrules_39_0 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr DatumFormat Datum{"dd.MM.yyyy", true};
constexpr DatumFormat TagUndMonat{"dd.MM."};
constexpr DatumFormat Teildatum{"dd.MM.yyyy", true, TeilBekanntArt::MonatOptional};
constexpr DatumBereichFormat Zeitraum{"dd.MM", true};
constexpr DatumBereichFormat Winter{.datumsformat = "dd.MM.", .bereichsOption = BereichsOption::EndeImFolgejahr};

const Einstellungen Amerikanisch = {
    {"DatumTrenner", "/"}, {"DatumBereichTrenner", "~"}, {"DatumReihenfolge", "MTJ"}, {"DatumNullenOptional", "j"}};
const Einstellungen Deutsch = {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}};

TEST(FormatDatum, ChecksDatesAndRanges)
{
    const struct {
        FormatBeschreibung format;
        std::string_view wert, schluessel, text;
    } faelle[] = {
        {Datum, "01.01.1900"},
        {Datum, "31.12.1899", "datumFalsch", "vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ)"},
        {Datum, "31.02.2021", "datumFormatFalsch", "nicht gültig. (Erforderliches Format: TT.MM.JJJJ)"},
        {Datum, "1.2.2021", "datumFormatFalsch"},
        {Datum, "00.02.2021", "datumFormatFalsch"},
        {TagUndMonat, "28.02."},
        {TagUndMonat, "29.02.", "datumFormatFalsch", "TT.MM.)"},
        {TagUndMonat, "28.02", "datumFormatFalsch"},
        {Teildatum, "00.00.2021"},
        {Teildatum, "01.00.2021", "datumFalsch", "daher muss '00' für den Tag"},
        {Teildatum, "00.13.2021", "datumFormatFalsch"},
        {Teildatum, "irgendwann", "datumFormatFalsch"},
        {DatumFormat{"HH:mm a"}, "x", "datumFormatFalsch", "HH:mm AM/PM)"},
        {Zeitraum, "01.03-01.03"},
        {Zeitraum, "01.03", "datumBereichTrennerFehlt", "TT.MM-TT.MM"},
        {Zeitraum, "01.03-", "datumBereichFormatFalsch"},
        {Zeitraum, "01.03-02.03-03.03", "datumBereichFormatFalsch"},
        {Zeitraum, "31.12-01.01", "datumBereichNichtGueltig", "vor dem Anfang"},
        {Winter, "31.12.-01.01."},
        {Winter, "31.12.-32.01.", "datumBereichFormatFalsch"},
        {DatumBereichFormat{"dd.MM.yyyy", true}, "31.12.1899-01.01.1900", "datumBereichDatumFalsch", "1900"},
    };
    for (const auto& fall : faelle) {
        FormatProbe probe(fall.format);
        EXPECT_EQ(probe.pruefe(fall.wert), fall.schluessel) << fall.wert;
        EXPECT_THAT(probe.text(fall.wert), HasSubstr(fall.text)) << fall.wert;
    }
}

TEST(FormatDatum, ConvertsWhatItAcceptsInDisplayForm)
{
    const struct {
        FormatBeschreibung format;
        Einstellungen einstellungen;
        std::string_view eingabe, intern, darstellung;
    } faelle[] = {
        {Datum, {}, "07.03.2021", "07.03.2021", "07.03.2021"},
        {Datum, Amerikanisch, "3/7/2021", "07.03.2021", "03/07/2021"},
        {DatumFormat{"MM.yyyy"}, Amerikanisch, "3/2021", "03.2021", "03/2021"},
        {DatumFormat{"HH:mm"}, Amerikanisch, "07:30", "07:30", "07:30"},
        {Teildatum, Amerikanisch, "5/00/2021", "00.05.2021", "05/00/2021"},
        {TagUndMonat, Amerikanisch, "12/24", "24.12.", "12/24"},
        {TagUndMonat, Deutsch, "24.12.", "24.12.", "24.12"},
        {TagUndMonat, Deutsch, "24.12", "24.12.", "24.12"},
        {Winter, Amerikanisch, "12/15~1/15", "15.12.-15.01.", "12/15~01/15"},
        {Zeitraum, Deutsch, "01.03.-02.04", "01.03-02.04", "01.03-02.04"},
    };
    for (const auto& fall : faelle) {
        FormatProbe probe(fall.format, fall.einstellungen);
        EXPECT_EQ(probe.text(fall.eingabe), "") << fall.eingabe;
        EXPECT_EQ(probe.intern(fall.eingabe), fall.intern);
        EXPECT_EQ(probe.darstellung(fall.intern), fall.darstellung);
    }
    EXPECT_THAT(FormatProbe(Datum, Amerikanisch).text("07.03.2021"), HasSubstr("MM/TT/JJJJ"));
}

TEST(FormatDatum, ComparesEveryValueThatItAccepts)
{
    EXPECT_EQ(FormatProbe(Datum).format->vergleiche("02.01.2020", "01.01.2021"), -1);
    EXPECT_EQ(FormatProbe(TagUndMonat).format->vergleiche("29.02.", "28.02."), 1);
    EXPECT_EQ(FormatProbe(Teildatum).format->vergleiche("00.05.2021", "01.06.2021"), -1);
    EXPECT_EQ(FormatProbe(Zeitraum).format->vergleiche("01.03-05.03", "01.03-02.03"), 0);
}

TEST(FormatDatum, TellsItsFormatAndLengths)
{
    EXPECT_EQ(FormatProbe(Teildatum).wert<std::string>("TeilBekanntArt"), "MonatOptional");
    EXPECT_EQ(FormatProbe(Zeitraum).wert<std::string>("Format"), "TT.MM-TT.MM");
    EXPECT_EQ(FormatProbe(DatumFormat{"yyyy-MM-dd'T'HH"}).wert<int>("MaxLaenge"), 13);

    EXPECT_EQ(konvertierungMit(Amerikanisch).getMinDatumsLaenge("dd.MM.yyyy"), 8);
    EXPECT_EQ(konvertierungMit(Amerikanisch).getMaxDatumsLaenge("dd.MM.yyyy"), 10);
    EXPECT_EQ(konvertierungMit(Deutsch).getMinBereichsLaenge("dd.MM.", "bis"), 11);
    EXPECT_EQ(konvertierungMit(Deutsch).getMaxBereichsLaenge("dd.MM.", "bis"), 13);
}

TEST(KonvertierungsInformation, RefusesSettingsThatCannotWork)
{
    const auto erwarte = [](Einstellungen einstellungen, std::string_view text) {
        EXPECT_THAT([&] { konvertierungMit(einstellungen); },
                    ThrowsMessage<UngueltigeDarstellungsInformationException>(HasSubstr(text)));
    };
    erwarte({{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';' in Darstellungsinformation.");
    erwarte({{"DatumReihenfolge", "TTM"}}, "Ungueltige Reihenfolge 'TTM'");
    erwarte({{"DatumNullenOptional", "ja"}}, "unzulaessigen Wert 'ja'");
    erwarte({{"DatumTrenner", " "}}, "nicht das Leerzeichen");
    erwarte({{"DatumTrenner", ".."}}, "nur ein Zeichen umfassen ('..')");
    erwarte({{"DatumBereichTrenner", ""}}, "DatumsBereichtrenner darf nur");
    erwarte({{"DatumTrenner", "/"}, {"DatumReihenfolge", "MTJ"}}, "muss fuer die anderen Schluessel auch");
    erwarte({{"DatumNullenOptional", "j"}}, "keinen DatumTrenner");
    erwarte({{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}}, "verschieden");
}

TEST(KonvertierungsInformation, IgnoresSettingsForOneFieldAndThoseThatSayNull)
{
    DarstellungsInformation darstellung;
    darstellung.setWert("DezimalTrenner", "Betrag", ";");
    darstellung.setWert("DatumTrenner", "null");
    EXPECT_EQ(darstellung.getWert("DezimalTrenner"), "null");
    EXPECT_EQ(KonvertierungsInformation(',', darstellung, 2021).getDezimalTrenner(), ',');
    EXPECT_THROW(darstellung.setWert("", "x"), std::runtime_error);
}

} // namespace
} // namespace dravikrules_39_0
