#include "platform/clock.h"
#include "print/fixations/ust_t93_vorbereitung.h"
#include "tests/print/fixture.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace zaro::print2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;

const std::string Beschreibung = "export.block103031.beschreibung";
const std::string Telefon = "/USt2A/Mitwirk/Kontakt/E3002505";
const std::string Berater = "/USt2A/Mitwirk/Mitwirk_Erkl/E3002602";

class VorbereitungTest : public PrintFixture {
protected:
    VorbereitungTest()
    {
        block.setHeader({.empfaengerId = " F", .empfaenger = " 9181 "});
        set("/Vorsatz/Zeitraum", "2021");
        set("/Vorsatz/OrdNrArt", "S");
        set("/Vorsatz/StNr", "9181081508155");
        set("/USt2A/Allg/Unternehmen/E3000901", "Meier");
        globals->setIntVariable(getZAROPRINT2_CONTEXT_PRINT_MODE(), 2);
    }

    Texte fixate()
    {
        const SimplyTypedMap variablen = toMap({
            {"mitwirkung.berater", "mit"},
            {"block103031_beschreibung_zusatz", "ohne"},
            {"1030_kurz", "Kurz. Gut."},
            {"1030_lang", "Lang."},
            {"1031_kurz", "Eins. Zwei. "},
            {"1031_lang", "Drei."},
            {"1030_unterschriftlinie", "Linie"},
            {"feldid.stpfl1.nachname", "/USt2A/Allg/Unternehmen/E3000901"},
            {"feldid.stpfl1.vorname", "/USt2A/Allg/Unternehmen/E3000902"},
            {"prefix.steuernummer", "StNr "},
            {"prefix.ordnungsbegriff", "OB "},
            {"ordnungsbegriff.text.stb_erste_seite_druck", "siehe hinten"},
            {"schluesselbereich.prefixFuerSteuerIds", "ID: "},
            {"mitwirkung.telefon.feldid", Telefon},
            {"mitwirkung.telefon.prefixWennNumerisch", "Tel "},
        });
        SimplyTypedMap exportMap;
        ustt93::UStT93Vorbereitung().fixate(state, {}, variablen, exportMap);
        return toTexte(exportMap);
    }

    std::string kennzahl() const
    {
        return daten.getKennzahl(qir2::QIRIdentifier::fromPfad("/USt2A/Abz_VoSt/E3006201"));
    }
};

TEST_F(VorbereitungTest, ExportsAnAuthenticatedCase)
{
    const tolvaren::platform::FixedClock clock({2022, 5, 4});
    globals->setStringVariable("zaro.print.zaroPrintVersion", "1, 2, 3, 4");
    block.setTelenummer("ABC");
    block.setRueckuebermittlung({.copyright = "(c)"});
    set("/Vorsatz/Unterfallart", "50");
    set("/Vorsatz/Vorgang", "01");

    EXPECT_EQ(fixate(), (Texte{
                            {"datensatz.testmerker", ""},
                            {Beschreibung, "-"},
                            {Beschreibung + ".1", "Eins."},
                            {Beschreibung + ".2", "Zwei."},
                            {Beschreibung + ".3", ""},
                            {Beschreibung + ".zusatz", "ohne"},
                            {"export.dokument.typ", "FZDoMStB"},
                            {"export.druckmodus", "LIVE"},
                            {"export.druckmodus.hinweis", " "},
                            {"export.ist_erste_seite_druck", "0"},
                            {"export.meta.ausfertigungsdatum", "04.05.2022"},
                            {"export.meta.copyright", "(c)"},
                            {"export.meta.finanzamtname", "Finanzamt 9181"},
                            {"export.meta.programmversion", "gedruckt mit Zaro-Print 1.2.3/Tolvaren_2021 33.3.6"},
                            {"export.meta.telenummer", "ABC"},
                            {"export.meta.unterfallart", "50"},
                            {"export.meta.veranlagungszeitraum", "2021"},
                            {"export.meta.veranlagungszeitraum.kurzform", "21"},
                            {"export.meta.vorgang", "01"},
                            {"export.schluesselbereich.herstellerid", " "},
                            {"export.steuerfall.istTestfall", "nein"},
                            {"export.steuernamen", "Meier"},
                            {"steuernummer_oder_ordnungsbegriff_seite1", "StNr 181/815/08155"},
                            {"steuernummer_oder_ordnungsbegriff_seite1_sb", "StNr 181/815/08155"},
                            {"steuernummer_oder_ordnungsbegriff_seite2ff", "StNr 181/815/08155"},
                            {"zaroprint.output.filename", "20219181081508155.pdf"},
                        }));
    EXPECT_EQ(globals->getText("export.steuerfall.istSigniert"), "ja");
    EXPECT_EQ(kennzahl(), "");
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

TEST_F(VorbereitungTest, AnUnsignedCaseKeepsItsKennzahlenAndGetsASignatureLine)
{
    parameter.authentifiziert = false;
    set("/USt2A/Mitwirk/Bearb/E3002501", "Kraus");
    set(Telefon, "0891234");
    const Texte exportiert = fixate();
    EXPECT_THAT(exportiert, IsSupersetOf(Texte{{"export.dokument.typ", "KE"},
                                               {Beschreibung, "Kurz. Gut."},
                                               {"export.block1030.unterschriftlinie", "Linie"},
                                               {"export.mitwirkung.nachname", "Kraus"},
                                               {"export.mitwirkung.aufbereiteteTelefonNr", "Tel 0891234"}}));
    EXPECT_THAT(exportiert, Not(Contains(Key("export.mitwirkung.ende"))));
    EXPECT_EQ(kennzahl(), "320");

    block.setRueckuebermittlung({.bescheid = "1"});
    EXPECT_EQ(fixate()[Beschreibung], "Lang.");
}

TEST_F(VorbereitungTest, AnAdviserIsNamedAtTheEndUnlessThereIsNoDocumentType)
{
    set(Berater, "1");
    set(Telefon, "089/1234");
    EXPECT_THAT(fixate(), IsSupersetOf(Texte{{"export.dokument.typ", "FZD"},
                                             {"export.mitwirkung.berater", "mit"},
                                             {"export.mitwirkung.ende", "ja"},
                                             {Beschreibung + ".zusatz", ""},
                                             {"export.mitwirkung.aufbereiteteTelefonNr.ende", "089/1234"}}));
    parameter.ohneDokumentTyp = true;
    EXPECT_THAT(fixate(), IsSupersetOf(Texte{{"export.dokument.typ", ""},
                                             {Beschreibung, "Eins. Zwei. "},
                                             {"export.mitwirkung.aufbereiteteTelefonNr", "089/1234"}}));
}

TEST_F(VorbereitungTest, ExportsWhatTheRequestSays)
{
    parameter.uebermittlungszeitpunkt = "20220315143005";
    parameter.testmerker = "700000004";
    parameter.herstellerId = "74931";
    parameter.hashcode = "H";
    parameter.fusstext = "F";
    parameter.teilpruefung = true;
    EXPECT_THAT(fixate(), IsSupersetOf(Texte{{"export.meta.datenuebermittlung.datum", "15.03.2022"},
                                             {"export.meta.datenuebermittlung.zeit", "14:30:05"},
                                             {"export.meta.ausfertigungsdatum", "15.03.2022"},
                                             {"export.steuerfall.istTestfall", "ja"},
                                             {"export.schluesselbereich.herstellerid", "ID: 74931"},
                                             {"export.hashcode", "H"},
                                             {"export.meta.fusstext", "F"},
                                             {"export.ist_erste_seite_druck", "1"}}));
    parameter.testmerker = "000000000";
    EXPECT_EQ(fixate()["export.steuerfall.istTestfall"], "nein");
}

TEST_F(VorbereitungTest, IgnoresATimeOfTransmissionThatIsNone)
{
    for (const char* stempel : {"2022", "gestern mittag", "              ", "202203151430059", "00000000000000",
                                "20220229143005", "20220315240000", "20220315146000", "20220315143060"}) {
        parameter.uebermittlungszeitpunkt = stempel;
        EXPECT_THAT(fixate(), Not(Contains(Key("export.meta.datenuebermittlung.datum")))) << stempel;
    }
    EXPECT_EQ(host.errors.size(), 9);
}

TEST_F(VorbereitungTest, FallsBackToTheStoredNumbers)
{
    block.setHeader({.empfaengerId = "L", .empfaenger = "9181"});
    set("/Vorsatz/StNr", "5133081508159");
    EXPECT_THAT(fixate(), IsSupersetOf(Texte{{"export.meta.finanzamtname", "9181"},
                                             {"steuernummer_oder_ordnungsbegriff_seite1", "StNr 5133081508159"}}));
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("Nr=9181 nicht ermitteln")));
}

TEST_F(VorbereitungTest, ExportsAReferenceAndKeepsItFromLeavingTheDirectory)
{
    parameter.vorschau = true;
    parameter.dateiname = "USt";
    set("/Vorsatz/OrdNrArt", "O");
    set("/Vorsatz/Ordnungsbegriff", "../a\\b\n");
    set("/Vorsatz/IDEhefrau", "2");
    EXPECT_THAT(fixate(), IsSupersetOf(Texte{{"steuernummer_oder_ordnungsbegriff_seite1", "OB siehe hinten"},
                                             {"steuernummer_oder_ordnungsbegriff_seite1_sb", " "},
                                             {"steuernummer_oder_ordnungsbegriff_seite2ff", "OB ../a\\b\n"},
                                             {"zaroprint.output.filename", "2021USt.._a_b__2_Preview.pdf"}}));
}

TEST_F(VorbereitungTest, NeedsAYearAndADeclaration)
{
    set("/Vorsatz/Zeitraum", "bald");
    EXPECT_THROW(fixate(), boost::bad_lexical_cast);

    const qir2::QIRDaten andererBlock;
    qir2::PrintDaten andere(andererBlock, {}, nullptr, parameter, "", definitionsdaten);
    DataSetServiceZaroDataImpl fremd(&andere);
    state.setDataSetService(&fremd);
    EXPECT_THAT(fixate(), testing::IsEmpty());
    EXPECT_THAT(host.errors, ElementsAre("Steuerfalldaten liegen nicht im erwarteten Format vor"));
}

} // namespace
} // namespace zaro::print2
