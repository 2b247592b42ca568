/*
 * Runs processing steps and request checks on blocks that the tests set up, and looks at the
 * combined code, the recorded errors and the host's files. A loop takes the blocks in turn and
 * hands each to a composite of steps, whose codes are combined so that the graver one counts.
 * Findings let the work continue, while a failure ends the composite and the loop. The request
 * checks run the same way, but look at the request as a whole: its number of blocks, its tickets
 * and its PDF targets.
 */
#include "platform/files.h"
#include "plugin/steps/request_checks.h"
#include "tests/plugin/fixture.h"
#include "tests/support/files.h"

#include <algorithm>

namespace zaro::qir2 {
namespace {

using Steps = PluginTest;
using RequestChecks = PluginTest;

/// Answers the code that the block's ticket spells, and leaves the ticket among the errors.
struct AnswerTicket final : IErklProcessingStep {
    Rueckgabe execute(const iface::IAuftragsParameter&, QIRErklDaten& block, const ProcessingContext&,
                      VerarbeitungsErgebnis& ergebnis) const override
    {
        // The entry is made before the code is returned, so the error list shows which executions
        // took place and in what order.
        ergebnis.addFehlerEintrag({.fachlicheId = block.getNutzdatenTicket()});
        return static_cast<Rueckgabe>(std::stoi(block.getNutzdatenTicket()));
    }
};

LoopNutzdaten answerEachTicketTwice()
{
    // From inside out: two equal steps, the composite, an adapter that lets the loop call it, and
    // the loop over the blocks.
    auto steps = std::make_unique<ErklProcessingSteps>("Zwei");
    steps->add(std::make_unique<AnswerTicket>());
    steps->add(std::make_unique<AnswerTicket>());
    return LoopNutzdaten(std::make_unique<ErklProcessingStepAdapter>(std::move(steps)));
}

TEST(ReturnCodes, TheGraverWinsAndOfFailuresTheFirst)
{
    const Rueckgabe rising[] = {Rueckgabe::Ok, Rueckgabe::Hinweise, Rueckgabe::RegelFehler, Rueckgabe::InternerFehler};
    // All pairs are tried in both orders, so the position of an argument does not matter when the
    // two codes differ in gravity.
    for (std::size_t a = 0; a < std::size(rising); ++a) {
        for (std::size_t b = 0; b < std::size(rising); ++b) {
            EXPECT_EQ(combineReturnCodes(rising[a], rising[b]), rising[std::max(a, b)]);
        }
    }
    // Both are failures, so the first one stays.
    EXPECT_EQ(combineReturnCodes(Rueckgabe::KeinReader, Rueckgabe::InternerFehler), Rueckgabe::KeinReader);
}

TEST_F(Steps, FindingsGoOnButAFailureStopsEveryLevel)
{
    // The first code counts as a finding: both steps run and the loop goes on. The 7 is a failure,
    // so neither the second step nor the third block is reached, which leaves three entries.
    setBlocks({"610001002", "7", "0"});
    EXPECT_EQ(run(answerEachTicketTwice()), static_cast<Rueckgabe>(7));
    EXPECT_THAT(fehlerIds(), ElementsAre("610001002", "610001002", "7"));
    using Report = std::array<int, 3>;
    // The middle number is 0 at the start and 1 after the first block, then jumps to the total of
    // 3 although the loop stopped early.
    EXPECT_THAT(host.progress, ElementsAre(Report{30, 0, 3}, Report{30, 1, 3}, Report{30, 3, 3}));
    EXPECT_EQ(host.lines.front(), "1 Beginne Verarbeitung von Zwei");
    EXPECT_EQ(host.lines.back(), "1 Beende Verarbeitung von Zwei");
}

TEST_F(Steps, RefuseDataOfAnotherKind)
{
    EXPECT_EQ(run(answerEachTicketTwice()), Rueckgabe::InkonsistenterZustand);
    // The first run has no data at all, the second a list with an element of the wrong type. Both
    // are refused with the same code, but only one error is logged.
    setBlocks({}).add(std::make_unique<QIRDaten>());
    EXPECT_EQ(run(answerEachTicketTwice()), Rueckgabe::InkonsistenterZustand);
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("keine Erklaerungssteuerdaten")));
}

TEST_F(Steps, AreCountedWithoutTheirComposites)
{
    const LoopNutzdaten loop = answerEachTicketTwice();
    // Names are matched by type. The loop counts itself and passes the question down to the
    // leaves, while the composite in between does not count.
    EXPECT_EQ(loop.countSteps(typeid(AnswerTicket).name()), 2);
    EXPECT_EQ(loop.countSteps(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(loop.countSteps(typeid(ErklProcessingSteps).name()), 0);
}

TEST_F(RequestChecks, WantOneBlockAndDistinctTickets)
{
    const auto both = [&] { return std::pair(run(NoSammeldatenAllowed()), run(CheckNutzdatenTickets())); };
    // Before any blocks are set the state is inconsistent; an empty list is an internal error
    // instead.
    EXPECT_EQ(both(), std::pair(Rueckgabe::InkonsistenterZustand, Rueckgabe::InkonsistenterZustand));
    setBlocks({});
    EXPECT_EQ(both(), std::pair(Rueckgabe::InternerFehler, Rueckgabe::InternerFehler));
    setBlocks({"A"});
    EXPECT_EQ(both(), std::pair(Rueckgabe::Ok, Rueckgabe::Ok));
    // Tickets are compared exactly, so case and a trailing blank make them distinct.
    setBlocks({"A", "a", "A "});
    EXPECT_EQ(both(), std::pair(Rueckgabe::SammeldatenNichtErlaubt, Rueckgabe::Ok));
    setBlocks({"A", "B", "A"});
    EXPECT_EQ(run(CheckNutzdatenTickets()), Rueckgabe::TicketMehrfach);
    EXPECT_THAT(host.errors, ElementsAre("Nutzdatenticket A kommt mehrfach vor"));
}

TEST_F(RequestChecks, TryEachNewPdfFileAndLeaveNone)
{
    const CheckPrintWriteAccess check;
    setBlocks({"A", "B"});
    parameter.pdfDateiname = "druck.pdf";
    // Two blocks give druck_A.pdf and druck_B.pdf, so the refusal comes at the second file, after
    // the first was tried.
    host.readOnly = {"druck_B.pdf"};
    // Nothing is tried while no printing is requested.
    EXPECT_EQ(run(check), Rueckgabe::Ok);

    parameter.druckAngefordert = true;
    EXPECT_EQ(run(check), Rueckgabe::PdfNichtSchreibbar);
    EXPECT_THAT(host.errors, ElementsAre("PDF-Datei fuer Ausdruck kann nicht angelegt werden: druck_B.pdf"));
    host.readOnly.clear();
    EXPECT_EQ(run(check), Rueckgabe::Ok);
    // The files created for the trial are removed, including the one for A from the run that
    // failed at B.
    EXPECT_THAT(host.files, IsEmpty());

    // Without a file system object the check fails; it does not pass unchecked.
    iface::setFactoryFuncById(iface::factory::FileSystemObject, nullptr);
    EXPECT_EQ(run(check), Rueckgabe::InternerFehler);
}

TEST_F(RequestChecks, RefuseATicketThatLeadsIntoAnotherDirectory)
{
    // Two blocks put the ticket into the name, and the second one makes getPdfFileName return an
    // empty text, which the check reports.
    setBlocks({"A", "../../x"});
    parameter.druckAngefordert = true;
    parameter.pdfDateiname = "out/%t.pdf";
    EXPECT_EQ(run(CheckPrintWriteAccess()), Rueckgabe::InternerFehler);
    EXPECT_THAT(host.errors, ElementsAre("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

TEST_F(RequestChecks, LeaveAnExistingPdfFileAsItIs)
{
    const tolvaren::test::TempDirectory directory;
    tolvaren::platform::writeFile(directory / "alt.pdf", "alt");
    const auto checkExisting = [&](std::string name, bool hostAllows) {
        // Generated names use backslashes, so the host's file entries need the same spelling to be
        // found.
        std::ranges::replace(name, '/', '\\');
        parameter.pdfDateiname = name;
        host.files[name] = "alt";
        // An empty entry matches none of the files here, so it stands for a host that allows
        // writing.
        host.readOnly = {hostAllows ? "" : name};
        const Rueckgabe code = run(CheckPrintWriteAccess());
        EXPECT_EQ(host.files[name], "alt");
        return code;
    };
    setBlocks({"A"});
    parameter.druckAngefordert = true;

    EXPECT_EQ(checkExisting(directory / "alt.pdf", true), Rueckgabe::Ok);
    EXPECT_EQ(checkExisting(directory / "alt.pdf", false), Rueckgabe::PdfNichtSchreibbar);
    // A directory is refused even though the host would allow the name.
    EXPECT_EQ(checkExisting(directory.path(), true), Rueckgabe::PdfNichtSchreibbar);
    // The file on disk has to survive the write trial unchanged, as does the host's entry above.
    EXPECT_EQ(tolvaren::platform::readFile(directory / "alt.pdf"), "alt");
}

} // namespace
} // namespace zaro::qir2
