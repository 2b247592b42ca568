/*
 * Follows a request from the XML envelope to the transfer document. Reading locates the DatenTeil,
 * splits it into blocks, and fills a list with the header and values of each; writing builds a new
 * document from the first block of that list. Reading must therefore succeed before blockAt() or a
 * transfer can work. Most cases go through the service, while the reader faults call readNutzdaten
 * directly with a reader that throws on demand. Failures are checked by return code and by the
 * text logged at the host.
 */
#include "plugin/envelope/read_envelope.h"
#include "plugin/envelope/write_transfer.h"
#include "plugin/ustt93/data_processing_service.h"
#include "rules/runtime/report/exceptions.h"
#include "tests/plugin/fixture.h"

namespace zaro::qir2 {
namespace {

std::string envelope(const std::string& blocks)
{
    return "<Dravik><TransferHeader/><DatenTeil>" + blocks + "</DatenTeil></Dravik>";
}

std::string nutzdatenblock(const std::string& header, const std::string& payload)
{
    return "<Nutzdatenblock>" + header + "<Nutzdaten>" + payload + "</Nutzdaten></Nutzdatenblock>";
}

// The version is needed for reading: a bare T93 element is refused further down.
std::string t93(const std::string& content)
{
    return R"(<T93 version="2021">)" + content + "</T93>";
}

// The ticket holds an escaped ampersand and the Info entries are out of alphabetical order, so
// lost escaping or sorting would be noticed.
constexpr const char* FullHeader =
    R"(<NutzdatenHeader version="11"><NutzdatenTicket>A&amp;1</NutzdatenTicket><Empfaenger id="F">9181</Empfaenger>)"
    "<Hersteller><ProduktName>P</ProduktName><ProduktVersion>2</ProduktVersion></Hersteller>"
    "<DatenLieferant>L</DatenLieferant><Zusatz><Info>b</Info><Info>a</Info></Zusatz></NutzdatenHeader>";

class Envelope : public PluginTest {
protected:
    // These calls bypass the fixture's run(), so the errors of the previous read have to be
    // cleared here.
    Rueckgabe read(std::string xml)
    {
        host.errors.clear();
        auftrag.eingabe = std::move(xml);
        return service.read(auftrag);
    }
    // Call this only after a successful read, since the list pointer is dereferenced unchecked. A
    // block of another type makes the cast throw.
    QIRErklDaten& blockAt(std::size_t index)
    {
        return dynamic_cast<QIRErklDaten&>(findNutzdatenListe(auftrag)->at(index));
    }

    ustt93::UStT93DataProcessingService service{ustt93::getValidator(), nullptr};
};

TEST_F(Envelope, GivesEachBlockItsHeaderAndValues)
{
    const std::string payload =
        t93(R"(<Vorsatz><Rueckuebermittlung><Bescheid alias="K7">2</Bescheid></Rueckuebermittlung></Vorsatz>)");
    const std::string annexes = R"(<Anhaenge version="1"><X>1</X></Anhaenge>)";
    ASSERT_EQ(read(envelope(nutzdatenblock(FullHeader, payload) + nutzdatenblock("", payload + annexes))),
              Rueckgabe::Ok);

    EXPECT_THAT(blockAt(0).getHeader(),
                testing::FieldsAre("A&1", "11", "F", "9181", "P", "2", "L", ElementsAre("b", "a")));
    EXPECT_THAT(blockAt(1).getHeader(), testing::FieldsAre("", "", "", "", "", "", "", IsEmpty()));
    // The third value is the version of the Anhaenge element, which stands beside the payload.
    EXPECT_THAT(blockAt(1).getDxmlAngaben(), testing::FieldsAre("T93", "2021", "1"));
    EXPECT_EQ(blockAt(1).getWert(feld("Bescheid")), "2");
    // The alias attribute of a value becomes its private number.
    EXPECT_EQ(blockAt(1).getPrivateKennnummer(feld("Bescheid")), "K7");
    // Both blocks contain the value 2, but only the first also receives it as its
    // Rueckuebermittlung.
    EXPECT_EQ(blockAt(0).getRueckuebermittlung().bescheid, "2");
    EXPECT_EQ(blockAt(1).getRueckuebermittlung().bescheid, "");

    // Comparing addresses shows that datenTeil is a view into eingabe and not a copy. Changing or
    // replacing eingabe afterwards would leave the view invalid.
    EXPECT_EQ(auftrag.datenTeil.data(), auftrag.eingabe.data() + auftrag.eingabe.find("<DatenTeil>"));
    EXPECT_TRUE(auftrag.datenTeil.ends_with("</DatenTeil>"));
    using Report = std::array<int, 3>;
    // Progress is reported once before the first block and again after each one, as blocks done
    // out of two.
    EXPECT_THAT(host.progress, ElementsAre(Report{10, 0, 2}, Report{10, 1, 2}, Report{10, 2, 2}));
}

TEST_F(Envelope, PayloadKnowsThePrefixesThatAreDeclaredAroundIt)
{
    // The prefixes used in the payload are declared on three different outer elements. The inner
    // declaration of i must win over the one on the root, or schemaLocation would not be the
    // schema instance attribute. The URI of f contains double quotes, which would break a
    // declaration repeated in double quotes without escaping.
    ASSERT_EQ(read(R"(<e:Dravik xmlns:e="urn:e" xmlns:i="urn:replaced"><e:DatenTeil xmlns:f='urn:"f"'>)"
                   R"(<e:Nutzdatenblock xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><e:Nutzdaten>)"
                   R"(<f:T93 version="2021" i:schemaLocation="a b"><f:Vorsatz><f:AbsName>N</f:AbsName></f:Vorsatz>)"
                   "</f:T93></e:Nutzdaten></e:Nutzdatenblock></e:DatenTeil></e:Dravik>"),
              Rueckgabe::Ok);
    EXPECT_EQ(blockAt(0).AbsName(), "N");
}

TEST_F(Envelope, SaysWhyItIsRefusedAndLeavesNoList)
{
    // A sound block placed first shows that the messages count from one and name the second block.
    const std::string good = nutzdatenblock("", t93(""));
    // Sixty characters end inside the opening Nutzdaten tag, so that input is cut off in
    // mid-element. The ISO-8859-1 case is refused for its declared encoding, as its content is
    // plain ASCII. XML 1.1 permits the reference &#1;, which XML 1.0 forbids, so the control
    // character gets past the parser and the header check has to catch it.
    const struct {
        std::string xml;
        Rueckgabe code;
        const char* cause;
    } cases[] = {
        {"", Rueckgabe::EingabeUnlesbar, "Fehler beim Lesen der XML-Daten: "},
        {envelope(good).substr(0, 60), Rueckgabe::EingabeUnlesbar, "Fehler beim Lesen der XML-Daten: "},
        {R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + envelope(good), Rueckgabe::EingabeUnlesbar,
         "Fehler beim Lesen der XML-Daten: "},
        {"<Anderes><DatenTeil/></Anderes>", Rueckgabe::KeinDatenTeil, "Keinen DatenTeil in den XML-Daten gefunden"},
        {envelope(""), Rueckgabe::EingabeUnlesbar, "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {envelope(good + "<Nutzdatenblock/>"), Rueckgabe::EingabeUnlesbar,
         "Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
        {envelope(good + nutzdatenblock("<Nutzdaten/>", t93(""))), Rueckgabe::MehrereNutzdaten,
         "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {R"(<?xml version="1.1"?>)" + envelope(nutzdatenblock(R"(<NutzdatenHeader version="&#1;"/>)", t93(""))),
         Rueckgabe::EingabeUnlesbar, "Der NutzdatenHeader des 1. Nutzdatenblocks enthaelt ein Steuerzeichen"},
        {envelope(nutzdatenblock("", "<T93/>")), Rueckgabe::EingabeUnlesbar,
         "Einlesefehler: Code versionNichtGesetzt; Text \"Es wurde keine"},
    };
    for (const auto& [xml, code, cause] : cases) {
        SCOPED_TRACE(xml);
        EXPECT_EQ(read(xml), code);
        EXPECT_THAT(host.errors, Contains(StartsWith(cause)));
        // A failed read must not leave a partly filled list behind for later steps.
        EXPECT_EQ(auftrag.nutzdaten, nullptr);
    }
}

TEST_F(Envelope, RefusesWhatWouldMultiplyInMemory)
{
    const auto withTicket = [](std::size_t length) {
        const std::string ticket = "<NutzdatenTicket>" + std::string(length, 'x') + "</NutzdatenTicket>";
        return envelope(nutzdatenblock("<NutzdatenHeader>" + ticket + "</NutzdatenHeader>", t93("")));
    };
    // 256 characters is the longest ticket accepted; one more is refused.
    EXPECT_EQ(read(withTicket(256)), Rueckgabe::Ok);
    EXPECT_EQ(read(withTicket(257)), Rueckgabe::EingabeUnlesbar);
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("NutzdatenTicket des 1. Nutzdatenblocks ist laenger")));

    std::string values;
    // One block with 50,001 values stays below the limit of 100,000, but two hold 100,002. The
    // refusal thus proves that values are counted across blocks.
    for (int i = 0; i < 50'001; ++i) {
        values += "<a/>";
    }
    const std::string half = nutzdatenblock("", t93(values));
    EXPECT_EQ(read(envelope(half + half)), Rueckgabe::EingabeUnlesbar);
    EXPECT_THAT(host.errors, ElementsAre("Die Nutzdatenbloecke enthalten zusammen mehr als 100000 Werte"));

    const std::string small = nutzdatenblock("", t93(""));
    // The declaration stands once on the root but applies to both blocks, so its 600,000
    // characters weigh twice. It counts although no block uses the prefix.
    const std::string root = "<Dravik xmlns:p='" + std::string(600'000, 'u') + "'>";
    EXPECT_EQ(read(root + "<DatenTeil>" + small + small + "</DatenTeil></Dravik>"), Rueckgabe::EingabeUnlesbar);
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("Namensraum-Deklarationen")));
}

TEST_F(Envelope, ReaderFaultsBecomeCodes)
{
    // Stands in for the rules' reader and throws whatever fault currently holds. Fault must be set
    // before the reader is used, because rethrowing a null exception pointer is undefined.
    struct ThrowingReader final : rules::IXMLReader {
        void lese(std::string_view, const rules::LeseKontext&, rules::ILogger&,
                  std::vector<rules::Einlesefehler>&) const override
        {
            std::rethrow_exception(fault);
        }
        std::exception_ptr fault;
    } reader;
    // The envelope itself is valid, so the outcomes below come from the reader alone.
    auftrag.eingabe = envelope(nutzdatenblock("", t93("")));

    EXPECT_EQ(readNutzdaten(nullptr, auftrag, nullptr, true), Rueckgabe::KeinReader);
    reader.fault = std::make_exception_ptr(rules::XMLException("", "", "", "kaputt"));
    EXPECT_EQ(readNutzdaten(nullptr, auftrag, &reader, true), Rueckgabe::EingabeUnlesbar);
    reader.fault = std::make_exception_ptr(std::runtime_error("kaputt"));
    EXPECT_EQ(readNutzdaten(nullptr, auftrag, &reader, true), Rueckgabe::AllgemeinerFehler);
    // Running out of memory is the exception to the mapping: it is passed on to the caller and not
    // turned into a code.
    reader.fault = std::make_exception_ptr(std::bad_alloc());
    EXPECT_THROW(readNutzdaten(nullptr, auftrag, &reader, true), std::bad_alloc);
}

TEST_F(Envelope, TransferRepeatsTheFirstBlockAndNamesTheForm)
{
    const std::string content = "<Vorsatz><AbsName>A &amp; B</AbsName></Vorsatz>";
    ASSERT_EQ(read(envelope(nutzdatenblock(FullHeader, t93(content)) + nutzdatenblock("", t93("")))), Rueckgabe::Ok);
    std::string header = FullHeader;
    // The transfer adds one Info entry naming the form and its version after those that were read,
    // so the expected header is the original with this entry inserted.
    header.insert(header.find("</Zusatz>"), "<Info>#!T93_2021_3.0</Info>");

    // The second round shows that a transfer does not alter the block; otherwise the added Info
    // entry would appear twice.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(service.transformNutzdaten(auftrag), Rueckgabe::Ok);
        const std::string transfer = flat(auftrag.transferdaten.value());
        EXPECT_THAT(transfer, StartsWith("<Nutzdatenblock>" + header + "<Nutzdaten><T93 "));
        EXPECT_THAT(transfer, testing::EndsWith(content + "</T93></Nutzdaten></Nutzdatenblock>"));
    }
}

TEST_F(Envelope, TransferFailsWithoutAPayloadThatCanBeWritten)
{
    // A request without a list and one with an empty list are treated alike.
    EXPECT_EQ(service.transformNutzdaten(auftrag), Rueckgabe::InkonsistenterZustand);
    setBlocks({});
    EXPECT_EQ(service.transformNutzdaten(auftrag), Rueckgabe::InkonsistenterZustand);

    // Reading accepts the unknown field, and only writing fails on it. No partial document may
    // remain in transferdaten.
    ASSERT_EQ(read(envelope(nutzdatenblock("", t93("<Vorsatz><Fremd>1</Fremd></Vorsatz>")))), Rueckgabe::Ok);
    EXPECT_EQ(service.transformNutzdaten(auftrag), Rueckgabe::InternerFehler);
    EXPECT_THAT(host.errors, Contains(StartsWith("Fehler beim Erstellen des dXML-NDS: ")));
    EXPECT_EQ(auftrag.transferdaten, std::nullopt);
}

TEST(TransferHeader, LeavesOutWhatIsEmptyOrHasNoRoom)
{
    // Writes only the header. The namespace is announced to the writer as already declared, as it
    // would be inside an enclosing document.
    const auto write = [](std::size_t infos, std::string_view extra) {
        std::string xml;
        util::xml::XmlStreamWriter writer(xml, "UTF-8", false);
        writer.setDefaultNamespace("ns");
        writer.setDefaultNamespaceDeclared(true);
        writeNutzdatenHeader("ns", {.zusatzInfos = std::vector<std::string>(infos, "i")}, writer, extra);
        return xml;
    };
    EXPECT_THAT(write(0, ""), Not(testing::ContainsRegex("Hersteller|DatenLieferant|Zusatz")));
    // Ten Info entries are the maximum: after nine the extra one still fits as the last, after ten
    // it is dropped without an error.
    EXPECT_THAT(write(9, "extra"), HasSubstr("<Info>i</Info><Info>extra</Info></Zusatz>"));
    EXPECT_THAT(write(10, "extra"), Not(HasSubstr("extra")));
}

} // namespace
} // namespace zaro::qir2
