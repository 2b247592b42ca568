/*
 * Turns a template and the print data into a PDF file and reports the outcome as a return code.
 * `renderPdf` keeps a fixed order: preset variables, fixations, global variables, the body, then
 * the pages with margins, header and footer. These steps share one `PrintRun`, whose local
 * variables carry values from one to the next and whose budget they draw on. `write` receives the
 * finished bytes, and `printPdf` turns a `PrintException` into a log entry and an error code.
 */
#include "host/pdf/pdf_printer.h"

#include "host/pdf/page/pagination.h"
#include "host/pdf/template/renderer.h"
#include "platform/files.h"

#include <system_error>

namespace tolvaren::host {
namespace {

using namespace pdf;
using namespace zaro::plugin2::iface;
using namespace zaro::print2;

/// In the form of a module's version: the last number is not printed.
constexpr std::string_view FrameworkVersion = "1, 0, 0, 0";
/// The configuration that a template has for printing in a client.
constexpr std::string_view Klient = "swhersteller";
constexpr int MaxMargin = 80;

using Fixations = std::vector<BaseIntrusivePtr<FormatFixationExternalClass>>;

// Runs before the fixations and the global variables, so that both find these values already set.
void presetGlobals(const IAuftragsParameter& parameter, SimplyTypedMap& globals)
{
    const PrintMode mode = parameter.isVorschau() ? PrintMode::Preview : PrintMode::Live;
    globals.setIntVariable(getZAROPRINT2_CONTEXT_PRINT_MODE(), static_cast<int>(mode));
    globals.setIntVariable(BetriebsmodusVariable, static_cast<int>(Betriebsmodus::Client));
    globals.setStringVariable(PrintVersionVariable, FrameworkVersion);
}

// Creates and runs the classes of the sections with `typ` "PDF", in the order of the template. The
// objects are handed back because `renderPdf` still needs them for their cleanup.
Fixations fixate(const Node& root, const Classes& classes, PrintRun& run)
{
    Fixations fixations;
    for (const Node& section : root.all("fixierungen")) {
        if (!section.has("typ", "PDF")) {
            continue;
        }
        for (const Node& node : section.all("fixierungsklasse")) {
            run.budget().spend(WorkBudget::Fixation);
            fixations.push_back(classes.create<FormatFixationExternalClass>(node, node.get("klassenname")));
            const std::string* expected = node.find("exportvariablen");
            SimplyTypedMap exportMap;
            // Each class gets a map of its own. An `exportvariablen` of "a,b" is passed as the two
            // names; without the attribute the list is split from an empty text.
            fixations.back()->fixate(run.state(), PrintUtil_splitStringX(expected != nullptr ? *expected : "", ','),
                                     readVariables(node), exportMap);
            // Whatever the class put into the map becomes a local variable, whether or not
            // `exportvariablen` names it.
            for (const auto& [name, value] : exportMap.getEntries()) {
                run.budget().spend(WorkBudget::Step + name.size());
                run.local().setVariable(name, value);
            }
        }
    }
    return fixations;
}

/// They follow the fixations, so that they can be made of what those export.
void defineGlobals(const Node& root, PrintRun& run)
{
    for (const Node& section : root.all("globalevariablen")) {
        for (const Node& variable : section.all("variable")) {
            run.define(variable);
        }
    }
}

/// The `seite` element gives the margins (links, rechts, oben, unten), the document's `titel`, and the layouts `kopf`
/// and `fuss`, which see "seite.nummer" and "seite.anzahl". All of it may be left out.
void writeDocument(const Node& seite, const DruckZeile& body, Layouts& layouts, PrintRun& run, Document& document)
{
    // Makes the variables of `seite` the local ones until the function ends. The margins, the
    // title and the page numbers below all rely on this.
    const PrintRun::Entered entered(run, run.makeStore(seite));
    const auto margin = [&](std::string_view name, double fallback) {
        if (seite.find(name) == nullptr) {
            return fallback;
        }
        // Only a missing attribute gets the usual margin. One that is present but no whole number
        // becomes -1 and fails like a value out of range: 80 is accepted, 81 is not.
        const int value = run.local().getIntVariable(name).value_or(-1);
        if (value < 0 || value > MaxMargin) {
            seite.fail("Der Rand \"" + std::string(name) + "\" ist ungueltig");
        }
        return static_cast<double>(value);
    };
    constexpr Margins Usual;
    const Margins margins{margin("links", Usual.left), margin("rechts", Usual.right), margin("oben", Usual.top),
                          margin("unten", Usual.bottom)};
    if (seite.find("titel") != nullptr) {
        document.setTitle(run.local().getText("titel"));
    }

    // Runs inside `writePages`, while the store of `seite` is still entered. In the measuring call
    // "seite.anzahl" is `MaxPages`, so the room is worked out with a three-digit count.
    const auto frames = [&](int page, int pageCount, Frame& frame) {
        run.local().setIntVariable("seite.nummer", page);
        run.local().setIntVariable("seite.anzahl", pageCount);
        for (const auto& [attribute, container] : {std::pair{"kopf", &frame.header}, {"fuss", &frame.footer}}) {
            if (seite.find(attribute) != nullptr) {
                // Header and footer each get a store of their own, so what one layout sets does
                // not stay behind in that of `seite`. The page numbers must therefore be set
                // before it is entered.
                const PrintRun::Entered part(run, run.makeStore({}));
                layouts.render(seite, attribute, *container);
            }
        }
    };
    writePages(body, frames, margins, run.budget(), document);
}

std::string renderPdf(IPrintDaten& daten, const ObjectFactory& factory, std::string_view vorlage)
{
    const Node root = parseTemplate(vorlage);
    const Classes classes(factory);
    PrintRun run(daten);
    Layouts layouts(root, classes, run);
    FormatTemplateRendererIndexed renderer(root, Klient, classes, layouts, run);

    presetGlobals(daten.getAuftragsParameter(), run.local());
    const Fixations fixations = fixate(root, classes, run);
    defineGlobals(root, run);

    // Every fixation cleans up, also after a failed render.
    const auto cleanup = [&] {
        for (const auto& fixation : fixations) {
            fixation->cleanup(run.state());
        }
    };
    Document document;
    try {
        DruckZeile body;
        renderer.render(body);
        // A template whose conditions leave nothing to print is an error, not an empty PDF.
        if (body.elemente.empty()) {
            root.fail("Die Vorlage druckt nichts");
        }
        // Stands in for a missing `seite`: without attributes it gives the usual margins and
        // neither title, header nor footer. Of several `seite` elements the first one counts.
        const Node plainPage;
        const auto seiten = root.all("seite");
        writeDocument(seiten.empty() ? plainPage : seiten.front().get(), body, layouts, run, document);
    } catch (...) {
        cleanup();
        throw;
    }
    // Outside the `try`, so that an exception from a cleanup does not start the cleanup a second
    // time.
    cleanup();
    return document.save();
}

// A file name without a usable path and a failed write give the same code; the log tells them
// apart, as only the latter adds the system's message.
Rueckgabe write(const std::string& fileName, std::string_view content)
{
    const std::string fault = "Die PDF-Datei \"" + fileName + "\" kann nicht geschrieben werden";
    const auto path = platform::nativePath(fileName);
    if (!path || path->empty()) {
        logPrintError(fault);
        return Rueckgabe::PdfNichtSchreibbar;
    }
    try {
        platform::writeFile(*path, content);
    } catch (const std::system_error& error) {
        logPrintError(fault + ": " + error.code().message());
        return Rueckgabe::PdfNichtSchreibbar;
    }
    return Rueckgabe::Ok;
}

} // namespace

Rueckgabe PdfPrinter::printPdf(IAuftrag&, IPrintDaten& daten, const ObjectFactory& factory, std::string_view vorlage,
                               bool)
{
    try {
        // The PDF is complete before `write` is entered, so a fault in the template leaves an
        // existing file as it was.
        return write(daten.getPdfFileName(), renderPdf(daten, factory, vorlage));
    } catch (const PrintException& error) {
        logPrintError(error.what());
        return Rueckgabe::AllgemeinerFehler;
    }
}

} // namespace tolvaren::host
