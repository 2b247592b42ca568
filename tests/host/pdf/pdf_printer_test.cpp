/*
 * Prints small templates to real PDF files and reads the text back with pdftotext, which must be
 * installed. vorlage wraps a snippet into a complete template document, and layout does so for a
 * snippet that is drawn once. Two classes registered under the names used in the templates take
 * part in the printing and leave traces in the host's log, which shows the order of events. print
 * returns just the result code, while pages also demands success and gives the text of each page.
 */
#include "host/api/print/components.h"
#include "host/pdf/pdf_printer.h"
#include "platform/files.h"
#include "tests/host/pdf/fake_print_daten.h"
#include "tests/support/files.h"
#include "util/text/pieces.h"
#include "util/text/strings.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tolvaren::host {
namespace {

using namespace zaro::print2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using zaro::plugin2::iface::Rueckgabe;
using zaro::util::replaceAll;

/// Publishes each field as "wert", and tells the log what it sees.
struct Begleiter final : IteratorAttendant {
    // Static, so that Fixierung can use it too. The tests find the events in host.lines with "0 "
    // in front, for example "0 feld z".
    static void note(const std::string& event)
    {
        namespace iface = zaro::plugin2::iface;
        iface::getFactoryFuncById(iface::factory::Log)()->log(iface::LogLevel::Trace, event);
    }
    // Proves that the variable from the component's configuration arrives: "m" in the template
    // gives "start m".
    void beginIteration(FormatState&) override { note("start " + getConfiguration().getText("modus")); }
    void beginVordruck(FormatState&, std::string_view name, int n) override
    {
        note(std::string(name) + std::to_string(n));
    }
    void beginMziBereich(FormatState&, int mzi) override { note("zeile " + std::to_string(mzi)); }
    void beginUntersachbereich(FormatState&, int usb) override { note("usb " + std::to_string(usb)); }
    void setFormatContext(const BaseIntrusivePtr<FormatContext>& context) override
    {
        // The brackets show in print that this hook ran. "Kopf" as static content comes out as
        // "[Kopf]", while a layout called through "verwende" keeps its text bare.
        context->setStringVariable("block.text", "[" + context->getText("block.text") + "]");
    }
    void beginFeld(FormatState& state, const DataField& feld) override
    {
        // The layout "Feld" prints ${wert}; without this line it would have no value to show.
        state.getVariables(Scope::Local)->setStringVariable("wert", feld.wert);
    }
    void endFeld(FormatState&, const DataField& feld) override { note("feld " + feld.wert); }
};

struct Fixierung final : FormatFixationExternalClass {
    void fixate(FormatState& state, const std::vector<std::string>& namen, const SimplyTypedMap& variablen,
                SimplyTypedMap& exportMap) override
    {
        const std::string modus = state.getVariables(Scope::Global)->getText(getZAROPRINT2_CONTEXT_PRINT_MODE());
        // Sets only the first export name, and at() throws if there is none. With "Modus" as vorne
        // and a print mode of 1, the exported text is "Modus1".
        exportMap.setStringVariable(namen.at(0), variablen.getText("vorne") + modus);
    }
    void cleanup(FormatState&) override { Begleiter::note("cleanup"); }
};

std::string vorlage(const std::string& laufdaten, const std::string& layouts = "", const std::string& more = "")
{
    // The test of faulty templates expects an error in "Zeile 8", the line of component "B"
    // counted from <zaroprint>. A line break added above it changes that number. Rows of the
    // layout "Titel" carry mitnaechster, which keeps them on the page of the row that follows.
    return R"(<zaroprint>
        <registrierklasse klassenname="XMLHaruDruckZeile" elementname="Zeile"/>
        <registrierklasse klassenname="XMLHaruDruckText" elementname="Text"/>
        <konfigurationen><konfiguration typ="pdf" klienten="swhersteller">
          <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed">
            <variable varname="benutzeKomponenten" varstringwert="B"/>
          </komponente>
          <komponente name="B" klassenname="Begleiter"><variable varname="modus" varstringwert="m"/></komponente>
        </konfiguration></konfigurationen>
        <formatvorlagen typ="PDF">
          <vorlage name="Feld"><Text text="${label}${wert}"/></vorlage>
          <vorlage name="Titel"><Zeile mitnaechster="ja"><Text text="${block.text}"/></Zeile></vorlage>)" +
           layouts + "</formatvorlagen><laufdaten>" + laufdaten + "</laufdaten>" + more + "</zaroprint>";
}

/// A template that draws this sequence once, as the layout "A".
std::string layout(const std::string& sequence, const std::string& layouts = "", const std::string& more = "")
{
    return vorlage(R"(<ausgabe vorlage="A"/>)", R"(<vorlage name="A">)" + sequence + "</vorlage>" + layouts, more);
}

std::string repeated(std::string_view text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

class PdfPrinterTest : public testing::Test {
protected:
    // The names must match the klassenname attributes in the templates, or loading fails with an
    // unknown class.
    PdfPrinterTest()
    {
        daten.pdfFileName = dir / "aus.pdf";
        factory.registerClass<Begleiter>("Begleiter");
        factory.registerClass<Fixierung>("Fixierung");
    }

    Rueckgabe print(const std::string& text) { return PdfPrinter().printPdf(auftrag, daten, factory, text, false); }

    /// The lines of each page, joined by blanks.
    std::vector<std::string> pages(const std::string& text)
    {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that has a result.
        EXPECT_EQ(print(text), Rueckgabe::Ok);
        EXPECT_THAT(host.errors, IsEmpty());
        EXPECT_EQ(std::system(("pdftotext -raw '" + daten.pdfFileName + "'").c_str()), 0);
        // pdftotext writes its output beside the PDF under the same name with the ending .txt, so
        // this path depends on the file name set in the constructor.
        std::vector<std::string> result = zaro::util::split(platform::readFile(dir / "aus.txt"), "\f");
        // pdftotext ends each page, the last one too, with a form feed. Two pages "a\fb\f" split
        // into "a", "b" and an empty piece, which is dropped here.
        result.pop_back();
        for (std::string& page : result) {
            page = zaro::util::trim(replaceAll(page, "\n", " "));
        }
        return result;
    }

    test::FakeHost host;
    test::TempDirectory dir;
    test::FakeAuftrag auftrag;
    test::FakePrintDaten daten;
    ObjectFactory factory;
};

TEST_F(PdfPrinterTest, WalksTheValuesInTheOrderOfTheTemplate)
{
    // The template puts Y before X, so y2 precedes x2 although the data has X first, but only
    // within a row: row 2 is complete before row 10. The second value of /A/Z has first index 2
    // and opens a second form. "fremd" must not print, as /AB is not below /A. Neither must
    // "leer", whose block has no value, nor "danach", which no field follows.
    daten.werte = {{"/A/G/X", {1, 2, 1}, "x2"}, {"/A/G/X", {1, 10, 1}, "x10"}, {"/A/G/Y", {1, 2, 1}, "y2"},
                   {"/A/Z", {1, 1}, "z"},       {"/A/Z", {2, 1}, "zz", 3},     {"/AB/Z", {3, 1}, "fremd"}};
    EXPECT_THAT(pages(vorlage(R"(
        <vordruck name="A" label="L:">
          <statischerinhalt vorlage="Titel" block.text="Kopf"/>
          <block><statischerinhalt vorlage="Titel" block.text="leer"/><feld id="/A/Fehlt" vorlage="Feld"/></block>
          <block>
            <feld id="/A/Z" vorlage="Feld" label="eigen:"/>
            <statischerinhalt vorlage="Titel" block.text="danach"/>
          </block>
          <wiederholungsblock kontext="/A/G" max="10">
            <feld id="/A/G/Y" vorlage="Feld"/><feld id="/A/G/X" vorlage="Feld"/>
          </wiederholungsblock>
        </vordruck>)")),
                ElementsAre("[Kopf] eigen:z L:y2 L:x2 L:x10 [Kopf] eigen:zz"));
    // A row is announced once, not for each of its fields: "zeile 2" covers both y2 and x2. "usb
    // 3" comes only for the value that was given that number.
    EXPECT_THAT(host.lines, ElementsAre("0 start m", "0 A1", "0 feld z", "0 zeile 2", "0 feld y2", "0 feld x2",
                                        "0 zeile 10", "0 feld x10", "0 A2", "0 usb 3", "0 feld zz"));
}

TEST_F(PdfPrinterTest, ExpandsTemplateTextButNeverValues)
{
    daten.parameter.vorschau = true;
    // The value looks like a variable on purpose and has to print as it is. The label expands g to
    // "${e}/${offen}" and that to "Modus1/${offen}", where the unknown name stays. ${fehlt},
    // written in the label itself, vanishes. Then the value follows twice, once from the label and
    // once from "Feld".
    daten.werte = {{"/X", {1}, "${g}"}};
    EXPECT_THAT(
        pages(vorlage(R"(<feld id="/X" vorlage="Ruft"/>)",
                      R"(<vorlage name="Ruft"><vorlage verwende="Feld" label="${g},${fehlt}${wert},"/></vorlage>)",
                      R"(<globalevariablen><variable varname="g" varstringwert="${e}/${offen}"/></globalevariablen>
                                 <fixierungen typ="PDF"><fixierungsklasse klassenname="Fixierung" exportvariablen=" e, f">
                                   <variable varname="vorne" varstringwert="Modus"/>
                                 </fixierungsklasse></fixierungen>)")),
        ElementsAre("Modus1/${offen},${g},${g}"));
    // Cleanup comes after all other events, once the fields are done.
    EXPECT_EQ(host.lines.back(), "0 cleanup");
}

TEST_F(PdfPrinterTest, CleansUpAlsoAfterAFailedRender)
{
    const std::string fixierung =
        R"(<fixierungen typ="PDF"><fixierungsklasse klassenname="Fixierung" exportvariablen="e">
                                       <variable varname="vorne" varstringwert="v"/>
                                     </fixierungsklasse></fixierungen>)";
    // Empty run data make the print fail, yet the fixation has already been set up and must still
    // be released.
    EXPECT_NE(print(vorlage("", "", fixierung)), Rueckgabe::Ok);
    EXPECT_THAT(host.lines, testing::Contains("0 cleanup"));
}

TEST_F(PdfPrinterTest, ChoosesTheFirstAlternativeThatHolds)
{
    // The variable n is 5 and leer a single blank. A blank counts as not set, and it is not equal
    // to 0 either. An expression may stand directly in place of a condition's name.
    const std::pair<const char*, bool> cases[] = {
        {R"("Bedingung_istWahr")", true},
        {R"("Bedingung_istWahr" negiert="ja")", false},
        {R"("Bedingung_istGesetzt" varname="n")", true},
        {R"("Bedingung_istGesetzt" varname="leer")", false},
        {R"("Bedingung_variablenWert" varname="n" varstringwert="5")", true},
        {R"("Bedingung_arithmetisch" ausdruck="n != 5")", false},
        {R"("n >= 5")", true},
        {R"("n > 5")", false},
        {R"("4 &lt; n")", true},
        {R"("leer == 0")", false},
    };
    std::string sequence = R"(<variable varname="n" varstringwert="5"/><variable varname="leer" varstringwert=" "/>)";
    std::string expected;
    for (const auto& [condition, holds] : cases) {
        // The second alternative has no condition and so catches each case in which the first does
        // not hold.
        sequence += "<alternativen><alternative><bedingung auswerten=" + std::string(condition) +
                    R"(/><Text text="ja"/></alternative><alternative><Text text="nein"/></alternative></alternativen>)";
        expected += holds ? " ja" : " nein";
    }
    // Each word was added with a blank in front, so the first character has to go.
    EXPECT_THAT(pages(layout(sequence)), ElementsAre(expected.substr(1)));
}

TEST_F(PdfPrinterTest, KeepsHeadingsWithTheirRowAndCountsThePages)
{
    // "zwei" does not fit below the row of height 240, and the title moves to page 2 with it
    // instead of staying behind alone. The third row forces a new page, and its text is cut to one
    // line with an ellipsis. The footer of page 1 already knows the total of 3.
    EXPECT_THAT(pages(layout(R"(<Zeile hoehe="240"><Text text="eins"/></Zeile>
                                <vorlage verwende="Titel" block.text="Titel"/>
                                <Zeile hoehe="50"><Text text="zwei"/></Zeile>
                                <Zeile neueseite="ja"><Text breite="12" maxzeilen="1" text="drei und mehr"/></Zeile>)",
                             R"(<vorlage name="F"><Text text="${seite.nummer}/${seite.anzahl}"/></vorlage>)",
                             R"(<seite fuss="F"/>)")),
                ElementsAre("eins 1/3", "Titel zwei 2/3", "drei u… 3/3"));
}

TEST_F(PdfPrinterTest, SplitsARowThatIsHigherThanAPageWithoutLosingALine)
{
    // One value of 150 lines makes a single row, which has to be divided over pages.
    daten.werte = {{"/X", {1}, repeated("a\n", 150)}};
    const auto printed =
        pages(vorlage(R"(<statischerinhalt vorlage="Titel" block.text="T"/><feld id="/X" vorlage="Feld"/>)"));
    ASSERT_EQ(printed.size(), 3);
    // The title must stay with the start of the divided row and not be left on a page of its own.
    EXPECT_THAT(printed[0], testing::StartsWith("[T] a"));
    // The title has no small "a", so the count shows that no line was lost or printed twice at a
    // page break.
    EXPECT_EQ(zaro::util::countChar(printed[0] + printed[1] + printed[2], 'a'), 150);
}

TEST_F(PdfPrinterTest, RefusesAFaultyTemplateWithItsCauseAndWritesNothing)
{
    // Only the repeated block with max 99 needs this value: its row 100 is one too many.
    daten.werte = {{"/A/X", {100, 1}, "x"}};
    std::string fanOut = R"(<vorlage name="L0"/>)";
    // Each layout calls the one before it nine times, so L19 leads to 9^19 calls, more than 10^18,
    // at a depth of about 20. The limit on effort has to stop this, not the one on nesting.
    for (int i = 1; i < 20; ++i) {
        fanOut += "<vorlage name='L" + std::to_string(i) + "'>" +
                  repeated("<vorlage verwende='L" + std::to_string(i - 1) + "'/>", 9) + "</vorlage>";
    }
    // Each template comes with a part of the message it must cause. In the last case two rows of
    // height 200 do not share a page, so 1000 of them need 1000 pages, one above the limit.
    const std::pair<std::string, const char*> cases[] = {
        {"/kein/pfad.xml", "weder XML noch der Pfad"},
        {"<?xml version='1.0' encoding='unbekannt'?><a/>", "kein wohlgeformtes XML"},
        {"<!DOCTYPE zaroprint><zaroprint/>", "DOCTYPE"},
        {repeated("<a>", 1000), "kein wohlgeformtes XML"},
        {"<andere/>", "muss <zaroprint> sein"},
        {"<zaroprint/>", "Konfiguration"},
        {vorlage(""), "druckt nichts"},
        {replaceAll(layout(""), "\"Begleiter\"", "\"Fehlt\""),
         "Zeile 8, <komponente>: Die Klasse \"Fehlt\" ist unbekannt"},
        {replaceAll(layout(""), "\"Begleiter\"", "\"Fixierung\""), "Fixierung ist hier nicht verwendbar"},
        {vorlage("", "<vorlage name='Nie'><bedingung auswerten='Fehlt'/></vorlage>"), "\"Fehlt\" ist unbekannt"},
        {vorlage("<fled/>"), "in den Laufdaten unbekannt"},
        {vorlage("<wiederholungsblock kontext='/A' max='99'/>"), "Zeile 100 ueberschreitet"},
        {layout("<Bild/>"), "nicht registriert"},
        {layout("<vorlage verwende='B'/>"), "\"B\" gibt es nicht"},
        {layout("<bedingung auswerten='1 >> 2'/>"), "kein Vergleich"},
        {layout("<Text breit='1'/>"), "kein Attribut \"breit\""},
        {layout("<Text xpos='1,5'/>"), "keine passende Zahl"},
        {layout("<Text farbe='rot'/>"), "keine Farbe"},
        {layout("<Text groesse='nan'/>"), "eine Schrift"},
        {layout("<Text xpos='100' breite='100'/>"), "eine Breite"},
        {layout("<Zeile hoehe='250'/>", "", "<seite kopf='A'/>"), "zu wenig Platz"},
        {layout("<vorlage verwende='A'/>"), "zu tief"},
        {layout("<vorlage verwende='L19'/>", fanOut), "zu aufwendig"},
        {layout(repeated("<variable varname='v' varstringwert='${v}${v}'/>", 40)), "zu lang"},
        {layout(repeated("<Zeile hoehe='200'/>", 1000)), "mehr als 999 Seiten"},
    };
    for (const auto& [text, cause] : cases) {
        // Without this the messages of earlier cases would remain, and the check for exactly one
        // message would fail.
        host.errors.clear();
        EXPECT_EQ(print(text), Rueckgabe::AllgemeinerFehler) << cause;
        EXPECT_THAT(host.errors, ElementsAre(HasSubstr(cause)));
    }
    // Looked at after all cases: none may leave a file behind, not even a partial one.
    EXPECT_THAT(dir.names(), IsEmpty());
}

TEST_F(PdfPrinterTest, ReportsAFileThatCannotBeWritten)
{
    // /dev/full can be opened but refuses the data, so this covers a failure while writing besides
    // those for unusable paths. The template itself is valid.
    for (const std::string name : {"/dev/full", "C:\\a.pdf", "", "/fehlt/a.pdf"}) {
        host.errors.clear();
        daten.pdfFileName = name;
        EXPECT_EQ(print(layout("<Text text='a'/>")), Rueckgabe::PdfNichtSchreibbar) << name;
        EXPECT_THAT(host.errors, ElementsAre(HasSubstr("\"" + name + "\" kann nicht geschrieben werden")));
    }
}

} // namespace
} // namespace tolvaren::host
