/*
 * Carries out the commands of the program. Each creates its own `Module`, asks its services and
 * hands the text to `Outputs` or `show`. A check leads from the input through a request to a
 * verdict, which decides whether the payload and the print are made at all. Outputs are gathered
 * first, then the streams are written, and the files are committed last. Problems leave as
 * exceptions, while a rejected declaration is an ordinary result with its own exit code.
 */
#include "host/cli/commands.h"

#include "host/cli/outputs.h"
#include "host/pdf/pdf_printer.h"
#include "host/services/checker.h"
#include "host/services/factories.h"

#include <array>
#include <iostream>
#include <set>
#include <system_error>

namespace tolvaren::host {
namespace {

namespace fs = std::filesystem;
using iface::Rueckgabe;

// An unreadable name counts as wrong usage, but an input over the limit as a failure, so the two
// end with different exit codes. The shift by 20 turns bytes into MiB.
std::string readInput(const std::string& name)
{
    try {
        return name == StandardStream ? platform::readStandardInput(MaxFileSize)
                                      : platform::readFile(name, MaxFileSize);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::file_too_large) {
            throw Failure("the input is larger than " + std::to_string(MaxFileSize >> 20) + " MiB");
        }
        throw UsageError("cannot read " + name + ": " + error.code().message());
    }
}

/// No output may take the place of the input or of another output.
void requireDistinctFiles(const CheckOptions& options)
{
    // Resolves links and dots, also for a file that does not exist yet. The path is made absolute
    // first, or a new file's relative and absolute names could count as two files.
    const auto identity = [](const std::string& name) {
        std::error_code ignored;
        return name == StandardStream ? fs::path(name) : fs::weakly_canonical(fs::absolute(name), ignored);
    };
    std::set<fs::path> taken;
    // Standard input is left out, so "-" may be the input and one output at once.
    if (options.input != StandardStream) {
        taken.insert(identity(options.input));
    }
    for (const std::string& name : {options.result, options.transfer, options.pdf}) {
        std::error_code ignored;
        // Devices and pipes may be named repeatedly, since writing to them replaces nothing. Two
        // outputs named "-" are refused, because the second insertion finds the name taken.
        if (!name.empty() && !fs::is_other(name, ignored) && !taken.insert(identity(name)).second) {
            throw UsageError(name + " is named twice");
        }
    }
}

// Without verbosity the sink is empty. Otherwise the level is the index of its label, so the
// labels must keep the order of `LogLevel`; `at` throws for a level beyond them.
Log::Sink logToStandardError(int verbosity)
{
    if (verbosity == 0) {
        return {};
    }
    return [](iface::LogLevel level, std::string_view text) {
        static constexpr std::array Labels{"[trace] ", "[detail] ", "[info] ", "[warning] ", "[error] "};
        std::cerr << Labels.at(static_cast<std::size_t>(level)) + std::string(text) + '\n';
    };
}

// One line per finding, such as "error 42 Name: text" for the id 42 and the field "Name". Without
// a field, its space goes too.
std::string list(std::string_view kind, const std::vector<Finding>& findings)
{
    std::string lines;
    for (const Finding& finding : findings) {
        const std::string field = finding.field.empty() ? "" : " " + finding.field;
        lines.append(kind).append(" " + printable(finding.id + field) + ": " + printable(finding.text) + "\n");
    }
    return lines;
}

/// "2 errors". A list that has reached its limit may be incomplete.
std::string count(const std::vector<Finding>& findings, int limit, const std::string& noun)
{
    // Called for a list that may be empty although something was found: with a limit of 0 the
    // result is "at least 1 error".
    const std::size_t number = std::max<std::size_t>(findings.size(), 1);
    return (std::ssize(findings) >= limit ? "at least " : "") + std::to_string(number) + " " + noun +
           (number == 1 ? "" : "s");
}

std::string report(const Verdict& verdict, const Settings& settings)
{
    // The code counts as well as the list, which can be empty when the limit is 0.
    const bool hasHints = verdict.code == Rueckgabe::Hinweise || !verdict.hints.empty();
    const std::string hints = count(verdict.hints, settings.maxHints, "hint");
    const std::string summary = verdict.accepted() ? "Accepted" + (hasHints ? " with " + hints : "")
                                                   : "Rejected: " + count(verdict.errors, settings.maxErrors, "error") +
                                                         (hasHints ? ", " + hints : "");
    return list("error", verdict.errors) + list("hint", verdict.hints) + summary + ".\n";
}

std::string_view nameOf(iface::ServiceType type)
{
    switch (type) {
    case iface::ServiceType::SelectList: return "select lists";
    case iface::ServiceType::DataProcessing: return "data processing";
    case iface::ServiceType::ProcessingInfo: return "processing information";
    case iface::ServiceType::SchemaResolver: return "schema resolver";
    }
    // Reached by a value that has no case above.
    return "unknown";
}

} // namespace

// Works on its own copy of the options, which it completes with the print file and the log
// setting.
ExitCode check(CheckOptions options)
{
    for (std::string* name : {&options.result, &options.transfer, &options.pdf}) {
        if (*name == "/dev/stdout") {
            *name = StandardStream; // By its path it would replace the file that the output is redirected to.
        }
    }
    // Comes before the input is read, so a clash of names costs no work.
    requireDistinctFiles(options);
    const std::string input = readInput(options.input);

    // The module prints to a file of ours, so that the PDF can appear together with the other outputs.
    std::optional<platform::TempDirectory> printDirectory;
    if (!options.pdf.empty()) {
        // Asked before the check, so that a PDF that cannot be written is refused before any rule
        // runs.
        if (options.pdf != StandardStream && !platform::isWritable(options.pdf)) {
            throw Failure(Rueckgabe::PdfNichtSchreibbar, {"cannot write " + options.pdf});
        }
        try {
            // The path must be set before the request receives the parameters. The directory lives
            // until the end of the function, long enough to read the print back.
            options.parameters.pdfFile = printDirectory.emplace() / "print.pdf";
        } catch (const std::system_error& error) {
            throw Failure(Rueckgabe::PdfNichtSchreibbar,
                          {"cannot create a directory in TMPDIR: " + error.code().message()});
        }
    }
    options.settings.detailLog = options.verbosity > 1;

    // Declared before the checker, so it is destroyed after it.
    const Module module;
    Checker checker(module, options.settings, logToStandardError(options.verbosity));
    Request request(input, options.parameters);
    const Verdict verdict = checker.check(request);

    Outputs outputs;
    // The result document is wanted for a rejected declaration too, as it lists the findings.
    if (!options.result.empty()) {
        outputs.add(options.result, verdict.document);
    }
    if (verdict.accepted() && !options.transfer.empty()) {
        outputs.add(options.transfer, checker.transform(request));
    }
    if (verdict.accepted() && !options.pdf.empty()) {
        PdfPrinter printer;
        checker.print(request, printer);
        outputs.add(options.pdf, platform::readFile(options.parameters.pdfFile));
    }

    outputs.writeStreams();
    // The report moves to standard error as soon as one output uses standard output, so the two do
    // not mix.
    if (options.result == StandardStream || options.transfer == StandardStream || options.pdf == StandardStream) {
        std::cerr << report(verdict, options.settings);
    } else {
        show(report(verdict, options.settings));
    }
    // Comes after the report: if that cannot be shown, the exception leaves before any file is
    // committed.
    outputs.commitFiles();
    return verdict.accepted() ? ExitCode::Success : ExitCode::DeclarationHasErrors;
}

void writeSchemas(const std::string& directory)
{
    const Module module;
    const SchemaSet schemas(module.schemaResolver());

    Outputs outputs;
    for (const auto& [relativePath, text] : schemas.files()) {
        const fs::path path = directory / relativePath;
        // The error is dropped because a missing directory makes the following `add` fail, which
        // names the file.
        std::error_code reportedByAdd;
        fs::create_directories(path.parent_path(), reportedByAdd);
        outputs.add(path, text);
    }
    outputs.add(std::string(StandardStream), (directory / schemas.mainPath()).string() + '\n');
    outputs.writeStreams();
    outputs.commitFiles();
}

void showSelectList(const std::string& field)
{
    const Module module;
    Log log;
    std::string document;
    // A code other than `Ok`, such as `KeineAuswahlliste`, becomes a failure with that code, and
    // no document is shown.
    if (const Rueckgabe code = module.selectLists()->getSelectList(field, document); code != Rueckgabe::Ok) {
        throw Failure(code, log.errors());
    }
    show(document);
}

void showInfo()
{
    const Module module;
    const Module::Versions& versions = module.versions();
    std::string text = "Versions\n  product: " + versions.product + "\n  file: " + versions.file +
                       "\n  interface: " + versions.api + "\n";

    for (const Module::Registration& service : module.registrations()) {
        text.append("\nService " + std::to_string(static_cast<int>(service.type)) + ", ").append(nameOf(service.type));
        text.append("\n  export: " + service.exportName + "\n  plugin: " + service.pluginName + "\n");
        for (const auto& [key, value] : service.info) {
            text.append("  ").append(key).append(": ").append(value).append("\n");
        }
    }

    text += "\nProcessing properties\n";
    const auto properties = module.processingInfo();
    for (const std::string key :
         {"verfahren", "datenArt", "isBetaVersion", "allowAuthenticatedTransmission",
          "allowNonAuthenticatedTransmission", "allowTransportSchluessel", "allowPrinting", "allowFirstPagePrinting",
          "forcePrintForSendNoSig", "transformNutzdaten", "validateXmlFull"}) {
        // A dash marks a property for which the service has no value, unlike one that is "false".
        text += "  " + key + ": " + properties->getInfo(key).value_or("-") + "\n";
    }
    show(text);
}

} // namespace tolvaren::host
