#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "host/pdf/pdf_printer.h"
#include "host/services/checker.h"
#include "util/xml/reader.h"

namespace tolvaren::fuzz {
namespace {

void requireWellFormed(const std::string& document)
{
    const auto result = zaro::util::xml::readXml(document, {}, {.expectedEncoding = "UTF-8"});
    require(!result.hasError(), "what is written is well-formed", result.getErrorMessage());
}

void requireInputIsBlamed(const host::Failure& failure)
{
    using enum host::iface::Rueckgabe;
    require(!failure.details().empty(), "a refusal names its cause", failure.what());
    // The recipient is a part of the reference, whose length is checked only when it has been put together.
    const bool noReference = failure.details().back().starts_with("Ordnungsmerkmal ist nicht 13 Zeichen");
    const bool internal = failure.code() == InternerFehler || failure.code() == AllgemeinerFehler ||
                          std::string_view(failure.what()).starts_with("the module's result");
    require(!internal || noReference, "no input causes an internal error", failure.details().back());
}

} // namespace

void tryDeclaration(std::string_view input)
{
    // With a sink that takes every line, the code that builds the lines runs too.
    static host::Checker checker(loadedModule(), {.detailLog = true}, [](auto, auto) {});

    host::Request request(input, {.pdfFile = "/dev/null"});
    host::Verdict verdict{};
    try {
        verdict = checker.check(request);
    } catch (const host::Failure& failure) {
        requireInputIsBlamed(failure);
        return;
    }
    require(verdict.accepted() == verdict.errors.empty(), "errors, and only errors, prevent acceptance");
    requireWellFormed(verdict.document);

    if (verdict.accepted()) {
        require(input.find('\0') == std::string_view::npos, "nothing hides behind a NUL");
        requireWellFormed(checker.transform(request));
        host::PdfPrinter printer;
        checker.print(request, printer);
    }
}

} // namespace tolvaren::fuzz
