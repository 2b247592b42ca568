/*
 * Turns the command line into a call of one command and its outcome into an exit code. The parser
 * writes the arguments straight into option objects held by `run`, then calls the chosen
 * subcommand's callback while it is still parsing. Exceptions of the commands therefore pass
 * through the parser and end in `runGuarded`, which prints them to standard error and picks the
 * code. Only a check sets an exit code of its own; the other commands succeed if they return.
 */
#include "host/cli/commands.h"
#include "host/cli/outputs.h"
#include "host/services/checker.h"
#include "util/time/zaro_date.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <limits>

namespace tolvaren::host {
namespace {

/// The parser would take the next option for the name that was forgotten.
CLI::Validator fileName()
{
    // For the parser an empty answer means valid. A single "-" passes, as it names a standard
    // stream.
    return {[](const std::string& name) { return name.empty() || name.starts_with("--") ? "needs a file name" : ""; },
            ""};
}

// The parser keeps references to the fields of `options`, which must therefore outlive the
// parsing.
void addCheckOptions(CLI::App& command, CheckOptions& options)
{
    Parameters& request = options.parameters;
    Settings& settings = options.settings;

    const CLI::Validator timestamp(
        [](const std::string& text) {
            // Tests the form alone: 14 digits, so "20211399000000" passes here although there is
            // no month 13.
            const bool valid = text.size() == 14 && text.find_first_not_of("0123456789") == std::string::npos;
            return valid ? "" : "needs the form YYYYMMDDhhmmss";
        },
        "");
    // The module refuses an impossible test date, but would only leave such a time of transmission out of the print.
    const CLI::Validator possibleTime(
        [](const std::string& text) { return zaro::util::isTimeStamp(text) ? "" : "there is no such time"; }, "");
    // The empty description keeps the range out of the help text.
    const CLI::Validator notNegative = CLI::Range(0, std::numeric_limits<int>::max()).description("");

    const auto option = [&](const char* name, const char* argument, auto& target, const char* help) {
        return command.add_option(name, target, help)->type_name(argument);
    };
    // `target` is the field itself and stays valid after this call, but `value` is a parameter and
    // must be copied. Passing the value lets a flag switch something off: "--no-hints" stores
    // false in `hints`.
    const auto flag = [&](const char* name, bool& target, bool value, const char* help) {
        command.add_flag_callback(
            name, [&target, value] { target = value; }, help);
    };

    option("FILE", "", options.input, "The declaration; - is the standard input")->required()->check(fileName());
    // Bound to a number, the flag counts: "-vv" gives 2, which `check` takes as the wish for the
    // detailed log.
    command.add_flag("-v,--verbose", options.verbosity, "Log to stderr; twice: with the trace of every rule");

    // The group applies to the options added after it, so the order of these blocks shapes the
    // help.
    command.option_defaults()->group("Outputs (- is the standard output)");
    option("--result", "OUT", options.result, "The result document")->check(fileName());
    option("--transfer", "OUT", options.transfer, "The transfer payload, if accepted")->check(fileName());
    option("--pdf", "OUT", options.pdf, "The printed declaration, if accepted")->check(fileName());

    command.option_defaults()->group("Checking");
    // The default shown in the help is the value that the field holds at this moment.
    option("--max-errors", "N", settings.maxErrors, "List at most N errors")->check(notNegative)->capture_default_str();
    option("--max-hints", "N", settings.maxHints, "List at most N hints")->check(notNegative)->capture_default_str();
    flag("--no-hints", request.hints, false, "Skip the rules that only give hints");
    flag("--no-tele-number", request.teleNumber, false, "Do not ask for the tele number");
    flag("--no-reference", request.reference, false, "Do not ask for the reference (Ordnungsbegriff)");
    flag("--partial", request.partial, true, "Ask for a partial check; this form always checks in full");
    option("--test-marker", "TEXT", request.testMarker, "Make it a test case");
    option("--test-date", "TIME", settings.testDate, "The present of a test case, as YYYYMMDDhhmmss")->check(timestamp);

    command.option_defaults()->group("Transmission");
    flag("--unauthenticated", request.authenticated, false, "It is signed on paper, not electronically");
    option("--maker-id", "ID", request.makerId, "The number of the software's maker");
    // The form is tested first, so a text that is not a timestamp gets the message about the form.
    option("--transmitted-at", "TIME", request.transmittedAt, "When it was sent, as YYYYMMDDhhmmss")
        ->check(timestamp)
        ->check(possibleTime);
    option("--transmission-kind", "TEXT", request.transmissionKind, "How it was sent, for the log");
    option("--hash", "TEXT", request.hashCode, "The hash code of the transmission");
    option("--envelope-version", "N", settings.envelopeVersion, "The version of the envelope")->capture_default_str();

    command.option_defaults()->group("Printing");
    flag("--preview", request.preview, true, "Mark the print as a draft");
    flag("--no-document-type", request.documentType, false, "Print without a document type");
    option("--footer", "TEXT", request.footer, "A line for the foot of every page");
    option("--file-name", "TEXT", request.fileName, "A part of the file name that the template is offered");
    option("--template", "FILE", settings.printTemplate, "Another print template")->check(fileName());
}

ExitCode run(int argc, char** argv)
{
    CLI::App app("Checks and prints a German annual VAT declaration (form T93, 2021).", "tolvaren");
    // Exactly one command must be given.
    app.require_subcommand(1);
    app.footer("Exit codes: 0 accepted, 1 the declaration has errors, 2 wrong usage, 3 refused or failed");

    ExitCode exitCode = ExitCode::Success;
    CheckOptions options;
    // Serves both `schema` and `select-list`, since only one of them runs. Without FIELD it stays
    // empty, which asks for all fields.
    std::string argument;

    CLI::App* command = app.add_subcommand("check", "Check a declaration and show the findings");
    addCheckOptions(*command, options);
    // Captures by reference, which holds because the callback runs inside `parse`, while these
    // locals exist.
    command->callback([&] { exitCode = check(options); });

    command = app.add_subcommand("schema", "Write the XML schemas and show the path of the main one");
    command->add_option("DIR", argument, "Where to write them")->type_name("")->required()->check(fileName());
    command->callback([&] { writeSchemas(argument); });

    command = app.add_subcommand("select-list", "Show the values that open enumeration fields offer");
    command->add_option("FIELD", argument, "One field; without it, all")->type_name("");
    command->callback([&] { showSelectList(argument); });

    app.add_subcommand("info", "Show the module's versions, services and properties")->callback(showInfo);

    try {
        // Runs the command as well. The handlers below take only the parser's exceptions, so those
        // of a command pass on to the caller.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        show(app.help());
    } catch (const CLI::ParseError& error) {
        // Without a command the parser's own message is replaced by the list of commands.
        const bool noCommand = app.get_subcommands().empty();
        throw UsageError(std::string(noCommand ? "name a command: check, schema, select-list or info" : error.what()) +
                         " (see --help)");
    }
    return exitCode;
}

// Messages may quote the input or file names, so each goes through `printable`. A `Failure` adds
// its details, one indented line each.
ExitCode complain(const std::exception& error, ExitCode exitCode)
{
    std::cerr << "tolvaren: " << printable(error.what()) << '\n';
    if (const auto* failure = dynamic_cast<const Failure*>(&error)) {
        for (const std::string& detail : failure->details()) {
            std::cerr << "  " << printable(detail) << '\n';
        }
    }
    return exitCode;
}

ExitCode runGuarded(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const UsageError& error) {
        return complain(error, ExitCode::WrongUsage);
    } catch (const std::exception& error) {
        return complain(error, ExitCode::Failed);
    } catch (...) {
        return complain(Failure("an unknown fault has occurred"), ExitCode::Failed);
    }
}

} // namespace
} // namespace tolvaren::host

int main(int argc, char** argv)
{
    // A closed pipe or a file-size limit is then a failed write, which is reported and cleaned up after.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    return static_cast<int>(tolvaren::host::runGuarded(argc, argv));
}
