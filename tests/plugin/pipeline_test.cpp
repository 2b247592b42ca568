/*
 * Runs a complete declaration through the data processing service and checks the return code, the
 * result document and the transfer data. Each test changes one piece of a valid sample, reads it
 * and processes it with the fixture's request, parameters and definition data. The result document
 * is both input and output: findings already in it are kept and new ones join them. Transforming
 * comes after processing, since it writes out the values that processing added to the request.
 */
#include "plugin/ergebnis/ergebnis_xml.h"
#include "plugin/ustt93/data_processing_service.h"
#include "tests/plugin/fixture.h"
#include "util/text/strings.h"

namespace zaro::qir2 {
namespace {

// A valid declaration without a tax number. Tests alter it by text replacement, which hits every
// occurrence, so a text such as 9181 or 14800 should stay unique in it.
constexpr std::string_view SmallBusiness = R"(<Dravik><TransferHeader/><DatenTeil><Nutzdatenblock>
<NutzdatenHeader version="11"><NutzdatenTicket>1</NutzdatenTicket><Empfaenger id="F">9181</Empfaenger></NutzdatenHeader>
<Nutzdaten><T93 version="2021">
  <USt2A>
    <Ber_Erkl><E3000013>X</E3000013></Ber_Erkl>
    <Allg>
      <Unternehmen>
        <E3000901>Eva Ott</E3000901><E3001001>Imkerei</E3001001>
        <Adr><E3001101>Wabenweg</E3001101><E3001203>3</E3001203><E3001201>80331 Musterstadt</E3001201></Adr>
      </Unternehmen>
    </Allg>
    <Kleinuntern><E3002301>14800</E3002301><E3002401>17350</E3002401></Kleinuntern>
    <Berech_USt>
      <Verbl_USt><E3011101>0,00</E3011101><E3011301>0,00</E3011301></Verbl_USt>
      <Zahl_Erstatt><E3011401>0,00</E3011401></Zahl_Erstatt>
    </Berech_USt>
  </USt2A>
  <Vorsatz>
    <Unterfallart>50</Unterfallart><Vorgang>01</Vorgang><Zeitraum>2021</Zeitraum>
    <AbsName>Eva Ott</AbsName><AbsStr>Wabenweg 3</AbsStr><AbsPlz>80331</AbsPlz><AbsOrt>Musterstadt</AbsOrt>
    <Copyright>(c) Beispiel</Copyright><OrdNrArt>O</OrdNrArt>
    <Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung>
  </Vorsatz>
</T93></Nutzdaten></Nutzdatenblock></DatenTeil></Dravik>)";

class Pipeline : public PluginTest {
protected:
    /// Reads and processes the declaration with one text replaced.
    Rueckgabe check(std::string_view from = {}, std::string_view to = {})
    {
        // Without arguments the sample is used as it stands.
        auftrag.eingabe = util::replaceAll(SmallBusiness, from, to);
        // Reading has to succeed for each variant, so the returned code comes from process alone.
        EXPECT_EQ(service.read(auftrag), Rueckgabe::Ok);
        std::string text;
        return service.process(auftrag, definitionsdaten, fehlertexte, document, text);
    }

    ustt93::UStT93DataProcessingService service{ustt93::getValidator(), nullptr};
    std::string document;
};

TEST_F(Pipeline, AcceptsAndEnrichesADeclaration)
{
    ASSERT_EQ(check(), Rueckgabe::Ok) << document;
    EXPECT_THAT(host.errors, IsEmpty());
    // The recipient is worked out from office 9181 during processing.
    EXPECT_EQ(parameter.empfaenger, "BY");

    // The sample has no TeleNummer. Processing creates one, so the test reads it back and builds
    // the expected texts from it.
    const std::string tele = findNutzdatenListe(auftrag)->at(0).getWert(feld("TeleNummer"));
    const std::string reference = "<Ordnungsbegriff>9181VTTO31" + tele + "</Ordnungsbegriff>";
    EXPECT_THAT(flat(document), HasSubstr("<Erfolg><Telenummer>" + tele + "</Telenummer>" + reference + "</Erfolg>"));

    ASSERT_EQ(service.transformNutzdaten(auftrag), Rueckgabe::Ok);
    EXPECT_THAT(*auftrag.transferdaten, HasSubstr(reference));
    EXPECT_THAT(*auftrag.transferdaten, HasSubstr("<TeleNummer>" + tele + "</TeleNummer>"));
}

TEST_F(Pipeline, ChecksTaxNumbersWithTheHostsData)
{
    // The two tax numbers differ in the last digit only, and just the first is accepted. With a
    // tax number present, no Ordnungsbegriff is created.
    EXPECT_EQ(check("<OrdNrArt>O</OrdNrArt>", "<StNr>9181081508155</StNr><OrdNrArt>S</OrdNrArt>"), Rueckgabe::Ok);
    EXPECT_THAT(document, Not(HasSubstr("Ordnungsbegriff")));
    EXPECT_EQ(check("<OrdNrArt>O</OrdNrArt>", "<StNr>9181081508156</StNr><OrdNrArt>S</OrdNrArt>"),
              Rueckgabe::RegelFehler);
}

TEST_F(Pipeline, GathersEarlierFindingsAndThoseOfAllSteps)
{
    ergebnis.addFehler("0", 1, "earlier");
    // The earlier error reaches process through the document, not through ergebnis.
    document = writeErgebnisXml(nullptr, parameter, ergebnis);
    parameter.authentifiziert = false;
    EXPECT_EQ(check("14800", "viel"), Rueckgabe::RegelFehler);

    ergebnis = readErgebnisXml(document);
    ASSERT_THAT(fehlerIds(), ElementsAre("1", "10441", testing::_));
    // The third finding is for the amount that was replaced by a word. Its path carries an index
    // at each level.
    EXPECT_EQ(ergebnis.getFehler()[2].feldidentifikator, "/USt2A[1]/Kleinuntern[1]/E3002301[1]");
    EXPECT_EQ(parameter.empfaenger, "BY");
}

TEST_F(Pipeline, FailureLeavesTheDocumentAsItWas)
{
    // A failure, unlike a rule finding, must not touch the document or the recipient. The first
    // case has two blocks, the second brings its own TeleNummer, a field that processing fills
    // itself.
    document = "<ZaroBearbeiteVorgang/>";
    EXPECT_EQ(check("</DatenTeil>", R"(<Nutzdatenblock><Nutzdaten><T93 version="2021"/></Nutzdaten></Nutzdatenblock>)"
                                    "</DatenTeil>"),
              Rueckgabe::SammeldatenNichtErlaubt);
    EXPECT_EQ(check("<OrdNrArt>", "<TeleNummer>ABC</TeleNummer><OrdNrArt>"), Rueckgabe::EingefuegtesFeld);
    EXPECT_EQ(document, "<ZaroBearbeiteVorgang/>");
    EXPECT_EQ(parameter.empfaenger, "");
}

TEST_F(Pipeline, NeedsNoFactory)
{
    // With the host's factories gone, processing and transforming still work.
    iface::clearFactories();
    EXPECT_EQ(check(), Rueckgabe::Ok);
    EXPECT_EQ(service.transformNutzdaten(auftrag), Rueckgabe::Ok);
    // Emptied so that the second run does not start from the first one's result.
    document.clear();
    EXPECT_EQ(check("9181", "1234"), Rueckgabe::EmpfaengerUngueltig);
}

} // namespace
} // namespace zaro::qir2
