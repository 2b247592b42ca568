/*
 * Prints an accepted example with the input as its print template. A host::Failure must carry the
 * general error and a cause; any other exception leaves the target.
 */
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "host/pdf/pdf_printer.h"
#include "host/services/checker.h"
#include "platform/files.h"

namespace tolvaren::fuzz {
namespace {

struct AcceptedDeclaration {
    AcceptedDeclaration() { require(host::Checker(module).check(request).accepted(), "the example is accepted"); }

    // Members are initialised in this order, before the constructor's body runs: request is built
    // from input.
    const host::Module& module = loadedModule();
    const std::string input = platform::readFile(TOLVAREN_SOURCE_DIR "/examples/vollstaendig.xml");
    host::Request request{input, {.pdfFile = "/dev/null"}};
};

} // namespace

void tryTemplate(std::string_view input)
{
    // Stands before the test of the input, so that the empty first call already sets it up.
    static AcceptedDeclaration declaration;
    if (!input.starts_with("<?xml")) {
        return; // It might be taken for the name of a file.
    }
    host::PdfPrinter printer;
    try {
        host::Checker(declaration.module, {.printTemplate = std::string(input)}).print(declaration.request, printer);
    } catch (const host::Failure& failure) {
        require(failure.code() == host::iface::Rueckgabe::AllgemeinerFehler && !failure.details().empty(),
                "a faulty template ends in the general error, with a cause", failure.what());
    }
}

} // namespace tolvaren::fuzz
