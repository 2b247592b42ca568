/*
 * Checks the way from an order to its PDF files: the choice of the template, the file name for
 * each block, the calls of the printer and the code returned on failure. The helper print puts one
 * block per ticket into the order and runs printNutzdaten with a Printer that writes nothing but
 * notes the file names and answers as the test wants. The helper vorlageFuer changes the setting
 * for the template and returns the resulting text.
 */
#include "platform/files.h"
#include "plugin/base/data/nutzdaten_liste.h"
#include "print/print_driver.h"
#include "print/ust_t93_print.h"
#include "tests/print/fixture.h"
#include "tests/support/files.h"

#include <functional>

namespace zaro::qir2::PrintUtils {
namespace {

using iface::Rueckgabe;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

struct Printer final : iface::IPdfPrinter {
    Rueckgabe printPdf(iface::IAuftrag&, iface::IPrintDaten& daten, const print2::ObjectFactory&, std::string_view,
                       bool) override
    {
        // Noted before the answer, so a call that fails or throws counts too.
        files.push_back(daten.getPdfFileName());
        return answer(daten.getBlockIndex());
    }

    std::function<Rueckgabe(int)> answer = [](int) { return Rueckgabe::Ok; };
    std::vector<std::string> files;
};

class PrintDriverTest : public testing::Test {
protected:
    Rueckgabe print(std::initializer_list<const char*> tickets, bool nurErster = false)
    {
        auto liste = std::make_unique<QIRNutzdatenListe>();
        for (const char* ticket : tickets) {
            auto block = std::make_unique<QIREErklDaten>();
            block->setHeader({.nutzdatenTicket = ticket});
            liste->add(std::move(block));
        }
        auftrag.nutzdaten = std::move(liste);
        // The ticket takes the place of %t, and the slashes turn into backslashes: "a" gives
        // \aus\a.pdf.
        auftrag.parameter.pdfDateiname = "/aus/%t.pdf";
        // The printer is shared by all calls within a test, so the names of the previous one have
        // to go.
        printer.files.clear();
        return printNutzdaten(auftrag, {printer, {}, definitionsdaten, "", nullptr}, nurErster);
    }

    std::string vorlageFuer(const std::string& setting)
    {
        host.settings[iface::setting::Druckvorlage] = setting;
        return getPageDescription(nullptr, ustt93::getDruckvorlage()).value();
    }

    tolvaren::test::FakeHost host;
    tolvaren::test::FakeAuftrag auftrag;
    tolvaren::test::FakeDefinitionsdaten definitionsdaten;
    Printer printer;
};

TEST_F(PrintDriverTest, TakesTheTemplateFromTheSettingOrTheModule)
{
    const tolvaren::test::TempDirectory dir;
    const std::string file = dir / "vorlage.xml";
    // The file exists on disk but is empty, while its content is known to the host alone. The
    // result "Inhalt" thus shows that the text is read through the host.
    tolvaren::platform::writeFile(file, "");
    host.files[file] = "Inhalt";

    EXPECT_THAT(vorlageFuer(""), testing::AllOf(testing::StartsWith("<?xml"), HasSubstr("<zaroprint ")));
    // Text that is itself XML is taken as the template, leading blank included; a missing file and
    // a directory further down come back as the setting's own text.
    EXPECT_EQ(vorlageFuer(" <?xml?><a/>"), " <?xml?><a/>");
    EXPECT_EQ(vorlageFuer(file), "Inhalt");
    EXPECT_EQ(vorlageFuer(file + ".fehlt"), file + ".fehlt");
    EXPECT_EQ(vorlageFuer(dir.path()), dir.path());
    EXPECT_THAT(host.errors, IsEmpty());

    // The file is still on disk but can no longer be read, which gives the setting's own text and
    // an error.
    host.files.clear();
    EXPECT_EQ(vorlageFuer(file), file);
    iface::setFactoryFuncById(iface::factory::FileSystemObject, nullptr);
    EXPECT_EQ(vorlageFuer(file), file);
    // This goes last, as the setting can no longer be read afterwards and the built-in template is
    // used, just as for an empty setting.
    iface::setFactoryFuncById(iface::factory::Einstellungen, nullptr);
    EXPECT_THAT(vorlageFuer(file), HasSubstr("<zaroprint "));
    EXPECT_THAT(host.errors, ElementsAre(EndsWith("konnte nicht gelesen werden"), HasSubstr("'IFileSystemObject'"),
                                         HasSubstr("Factory fuer"), HasSubstr("Kann Objekt")));
    // The objects fetched from the host have been released, also on the paths that failed.
    EXPECT_EQ(host.liveObjects, 0);
}

TEST_F(PrintDriverTest, FailsWithoutATemplateOrAPayload)
{
    const auto& meta = zaro_t93_2021::Meta_zaro_t93_2021::getInstance();
    EXPECT_EQ(ustt93::printAuftrag(nullptr, auftrag, definitionsdaten, printer, meta), Rueckgabe::AllgemeinerFehler);
    EXPECT_THAT(host.errors, Contains("Keine Nutzdaten vorhanden"));

    // This fills the order with a payload, so that the next call can no longer fail for lack of
    // one.
    ASSERT_EQ(print({"1"}), Rueckgabe::Ok);
    EXPECT_EQ(ustt93::printAuftrag(nullptr, auftrag, definitionsdaten, printer, meta, {"damaged", 9}),
              Rueckgabe::AllgemeinerFehler);
    // The one file is from the call of print above, so the failed order did not reach the printer.
    EXPECT_EQ(printer.files.size(), 1);
}

TEST_F(PrintDriverTest, PrintsEachBlockToItsOwnFile)
{
    EXPECT_EQ(print({"a", "b"}), Rueckgabe::Ok);
    EXPECT_THAT(printer.files, ElementsAre("\\aus\\a.pdf", "\\aus\\b.pdf"));
    EXPECT_EQ(host.lines.back(), "2 Beende PDF-Erstellung: Keine Fehler");

    // The same ticket twice does no harm when just the first block is printed.
    EXPECT_EQ(print({"a", "a"}, true), Rueckgabe::Ok);
    EXPECT_EQ(printer.files.size(), 1);
}

TEST_F(PrintDriverTest, RefusesTicketsThatEscapeOrCollideBeforePrintingAnything)
{
    // The names are checked for the whole list before the first call of the printer, so even the
    // valid "a" in front is not printed.
    EXPECT_EQ(print({"a", "../b"}), Rueckgabe::InternerFehler);
    EXPECT_THAT(printer.files, IsEmpty());
    EXPECT_EQ(print({"a", "b", "a"}), Rueckgabe::TicketMehrfach);
    EXPECT_THAT(printer.files, IsEmpty());
}

TEST_F(PrintDriverTest, StopsAtTheFirstFailure)
{
    // The block index counts from 0, so "b" fails and "c" is not tried, which leaves two files.
    printer.answer = [](int index) { return index == 1 ? Rueckgabe::PdfNichtSchreibbar : Rueckgabe::Ok; };
    EXPECT_EQ(print({"a", "b", "c"}), Rueckgabe::PdfNichtSchreibbar);
    EXPECT_EQ(printer.files.size(), 2);

    // The return type has to be spelled out, since a body that just throws would be deduced as
    // void. The exception must not leave the driver but become an error code.
    printer.answer = [](int) -> Rueckgabe { throw std::runtime_error("kaputt"); };
    EXPECT_EQ(print({"a", "b"}), Rueckgabe::AllgemeinerFehler);
    EXPECT_THAT(host.errors, ElementsAre("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 610501004",
                                         "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"));
}

} // namespace
} // namespace zaro::qir2::PrintUtils
