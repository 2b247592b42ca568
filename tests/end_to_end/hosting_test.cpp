/*
 * Loads the module into the test's own process and drives it through the host classes instead of
 * the command. A Job takes one declaration through check, transform and print and keeps the code,
 * documents and print for comparison. The tests run jobs side by side, load and unload the module
 * repeatedly, and take away one factory at a time. Jobs use the module they were given, so it has
 * to outlive them.
 */
#include "host/api/factories.h"
#include "host/pdf/pdf_printer.h"
#include "host/services/checker.h"
#include "host/services/factories.h"
#include "tests/end_to_end/command.h"

#include <dlfcn.h>

#include <latch>
#include <thread>
#include <vector>

namespace tolvaren::test {
namespace {

namespace iface = host::iface;
using host::Module;
using iface::Rueckgabe;

/// The tele number is drawn anew by each run. It also ends the reference.
std::string withoutTeleNumber(std::string xml)
{
    // Three characters are cut off before the first end tag of each kind.
    // "<Telenummer>ABC</Telenummer>" becomes empty, while a reference that ends in ABC keeps
    // everything before it.
    for (const char* endTag : {"</Telenummer>", "</TeleNummer>", "</Ordnungsbegriff>"}) {
        if (const std::size_t end = xml.find(endTag); end != std::string::npos) {
            xml.erase(end - 3, 3);
        }
    }
    return xml;
}

/// One declaration, taken as far as it gets.
struct Job {
    // The constructor does all the work, so a finished Job is a finished run. The checker and the
    // request are declared before the results and are therefore ready when the body starts.
    Job(const Module& module, std::string_view input, const std::string& pdfFile)
        : checker(module), request(input, {.transmittedAt = "20220315120000", .pdfFile = pdfFile})
    {
        try {
            const host::Verdict verdict = checker.check(request);
            // This is stored before the verdict is looked at, so a rejected declaration can still
            // be compared by its document.
            documents = withoutTeleNumber(verdict.document);
            if (verdict.accepted()) {
                documents += withoutTeleNumber(checker.transform(request));
                pdf = print();
            }
            // The code is set last. If transform or print throws, the handler sets the failure's
            // code instead, and the documents gathered so far remain.
            code = verdict.code;
        } catch (const host::Failure& failure) {
            code = failure.code().value();
        }
    }

    // It can be called again after construction and then prints the same request anew to the same
    // file name.
    std::string print()
    {
        host::PdfPrinter printer;
        checker.print(request, printer);
        return platform::readFile(request.getParameter().getPdfDateiname());
    }

    host::Checker checker;
    host::Request request;
    Rueckgabe code;
    std::string documents;
    std::string pdf;
};

TEST(Threads, EightAtOnceFromAColdStartGiveTheResultsOfOne)
{
    const std::pair<std::string, Rueckgabe> cases[] = {
        {example("haendler"), Rueckgabe::Ok},
        {example("kleinunternehmer"), Rueckgabe::Ok},
        {example("auslaendischer_unternehmer"), Rueckgabe::Ok},
        {example("fiskalvertreter"), Rueckgabe::Ok},
        {example("vollstaendig"), Rueckgabe::Hinweise},
        {replaced(example("haendler"), "<E3001203>12</E3001203>", ""), Rueckgabe::Hinweise},
        {example("fehlerhaft"), Rueckgabe::RegelFehler},
        {replaced(example("haendler"), "</T93>", ""), Rueckgabe::EingabeUnlesbar},
    };
    constexpr std::size_t Count = std::size(cases);
    const TempDirectory dir;
    // Declared before the jobs and so destroyed after them. No job has run yet when the threads
    // start, which is what makes the start a cold one.
    const Module module;

    // A Job has no default constructor, so each slot stays empty until its thread fills it. Each
    // thread writes only its own slot, and no lock is needed.
    std::optional<Job> jobs[Count];
    {
        // The latch holds every thread until all eight have arrived. It is declared before the
        // threads, because these join at the end of the block and must not outlive it. After the
        // block the slots can be read.
        std::latch start(Count);
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < Count; ++i) {
            // The index is copied because the loop goes on changing it. Everything taken by
            // reference outlives the threads.
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                jobs[i].emplace(module, cases[i].first, dir / std::to_string(i));
            });
        }
    }

    for (std::size_t i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        const Job alone(module, cases[i].first, dir / "alone");
        EXPECT_EQ(jobs[i]->code, cases[i].second);
        EXPECT_EQ(jobs[i]->documents, alone.documents);
        // The print shows the tele number, so it is compared with another print of the same request.
        EXPECT_TRUE(alone.pdf.empty() || jobs[i]->pdf == jobs[i]->print());
    }
}

/// In the asan preset, LeakSanitizer also sees what the module has left behind.
TEST(Hosting, TheModuleUnloadsAfterEveryUse)
{
    const TempDirectory dir;
    for (int round = 0; round < 5; ++round) {
        {
            // The inner block ends the module's life before the test looks for the library. Each
            // Job is a temporary and is gone at the end of its statement.
            const Module module;
            EXPECT_EQ(Job(module, example("vollstaendig"), dir / "out.pdf").code, Rueckgabe::Hinweise);
            EXPECT_EQ(Job(module, example("fehlerhaft"), dir / "out.pdf").code, Rueckgabe::RegelFehler);
            EXPECT_EQ(Job(module, "<Dravik>", dir / "out.pdf").code, Rueckgabe::EingabeUnlesbar);
        }
        // RTLD_NOLOAD loads nothing and gives a handle only when the library is still in the
        // process. A null result therefore shows that the round really unloaded it.
        ASSERT_EQ(dlopen(Module::defaultPath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << round;
    }
}

TEST(Hosting, AHostMayLackAnyOneFactory)
{
    const TempDirectory dir;
    const Module module;
    const auto without = [&](auto factory, const std::string& input) {
        // Installing first puts back what the previous call took out, so each run lacks just the
        // one factory.
        host::installFactories();
        iface::setFactoryFuncById(factory, nullptr);
        return Job(module, input, dir / "out.pdf").code;
    };
    const std::string full = example("vollstaendig");
    const auto withKey = [&](const std::string& key) {
        // The excerpt stops at "</", so the name in the end tag stays where it is and only the
        // content changes.
        const std::string tag = "<SchluesselRueckuebermittlung>";
        return replaced(full, excerpt(full, tag, "</"), tag + key + "</");
    };
    // Without the Log factory this key ends in SchluesselUngueltig. Without SchluesselPruefer the
    // result is Hinweise, the same as for the unchanged example.
    const std::string badKey = withKey("a2VpbiBTY2hsdWVzc2Vs");

    EXPECT_EQ(without(iface::factory::Einstellungen, full), Rueckgabe::Hinweise);
    EXPECT_EQ(without(iface::factory::Fortschritt, full), Rueckgabe::Hinweise);
    EXPECT_EQ(without(iface::factory::Hersteller, full), Rueckgabe::Hinweise);
    EXPECT_EQ(without(iface::factory::Log, full), Rueckgabe::Hinweise);
    EXPECT_EQ(without(iface::factory::FileSystemObject, full), Rueckgabe::InternerFehler);

    EXPECT_EQ(without(iface::factory::Einstellungen, example("fehlerhaft")), Rueckgabe::RegelFehler);
    EXPECT_EQ(without(iface::factory::Hersteller, withKey("12345")), Rueckgabe::SchluesselUngueltig);
    EXPECT_EQ(without(iface::factory::Log, badKey), Rueckgabe::SchluesselUngueltig);
    EXPECT_EQ(without(iface::factory::SchluesselPruefer, badKey), Rueckgabe::Hinweise); // Nobody can tell.
}

} // namespace
} // namespace tolvaren::test
