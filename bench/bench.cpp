// Measures the module against its floor, one bare Xerces pass over the same bytes, and ends with the ratios.

#include "forms/t93_2021/meta.h"
#include "forms/t93_2021/regelmenge.h"
#include "host/services/module.h"
#include "host/services/request.h"
#include "host/services/tax_offices.h"
#include "host/services/texts.h"
#include "platform/files.h"
#include "platform/xerces.h"
#include "plugin/base/data/nutzdaten_liste.h"
#include "rules/runtime/command/validation_command.h"
#include "rules/runtime/controller/main_validator_controller.h"

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <stdexcept>

namespace tolvaren::bench {
namespace {

namespace rules = dravikrules_39_0;
using host::iface::Rueckgabe;

// A handler that only counts is about the least a parse can do with its events, which keeps the
// floor low.
struct CountingHandler final : xercesc::DefaultHandler {
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes&) override { ++elements; }

    int elements = 0;
};

// Handler and reader are made anew inside the timed loop, so setting up the parser counts towards
// the floor along with reading the bytes.
void parse(benchmark::State& state, std::string_view input)
{
    for ([[maybe_unused]] auto round : state) {
        CountingHandler handler;
        const auto reader = platform::makeSaxReader();
        reader->setContentHandler(&handler);
        // The input source borrows the buffer without copying it, so `input` must stay alive until
        // `parse` returns.
        reader->parse(
            xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(input.data()), input.size(), "input"));
        // Makes the count observable, so that the optimizer cannot drop the counting.
        benchmark::DoNotOptimize(handler.elements);
    }
}

// `process` runs only after `read` has answered `Ok`. Success is judged by the result document and
// not by the code: a declaration with findings passes as long as a document was written. If `read`
// fails, `result` stays empty and the exception describes the code of `read`.
void readAndProcess(host::iface::IDravikDataProcessingService& service, host::Request& request)
{
    std::string result;
    std::string text;
    Rueckgabe code = service.read(request);
    if (code == Rueckgabe::Ok) {
        code = service.process(request, host::TaxOffices(), host::ErrorTexts(), result, text);
    }
    if (result.empty()) {
        throw std::runtime_error(std::string(host::describe(code)));
    }
}

// The service is fetched once per call, outside the timing. With `Threads(4)` the library calls
// this function once on each thread, so the threads share only `module` and `input`.
void check(benchmark::State& state, const host::Module& module, std::string_view input)
{
    const auto service = module.dataProcessing();
    for ([[maybe_unused]] auto round : state) {
        // `read` leaves its data in the request, so each round starts with a new one, and its
        // construction is timed too.
        host::Request request(input);
        readAndProcess(*service, request);
    }
}

/// All rules, with their reports, over values that have been through the formal check.
void runRules(benchmark::State& state, const rules::IDaten& daten)
{
    const rules::IMetaDataValidierung& meta = zaro_t93_2021::Meta_zaro_t93_2021::getInstance().getMetaDataValidierung();
    // Built before the loop, so the cost of setting up the rules stays out of the measured time.
    const zaro_t93_2021::R_zaro_t93_2021 regelmenge(meta);
    const rules::ValidierungsModus modus;
    const rules::KonvertierungsInformation konvertierung(meta.getDezimaltrenner(), {}, meta.getVZZahl());
    rules::LoggerImpl silent;
    rules::ValidationLogger logger(silent);

    rules::RunState checked(meta, modus, konvertierung);
    checked.setzeDaten(daten);
    // The formal findings get a facade of their own, which is then dropped; each round collects
    // only what the rules report.
    rules::ErgebnisFacade formalFindings;
    rules::pruefeFormal(checked, {}, formalFindings, logger);

    for ([[maybe_unused]] auto round : state) {
        // Only the copy is kept out of the time. Making the facade and the controller counts.
        state.PauseTiming();
        rules::RunState runState = checked; // A used state would remember the numbers that it has parsed.
        state.ResumeTiming();
        rules::ErgebnisFacade findings;
        rules::MainValidatorController controller(findings, runState, logger);
        regelmenge.alleRegeln(controller, modus);
    }
}

/// Keeps the best time of each benchmark: whatever else the machine does can only add to it.
class Reporter final : public benchmark::ConsoleReporter {
public:
    // Plain output, without colour or tabular counters.
    Reporter() : ConsoleReporter(OO_None) {}

    // Single repetitions feed `best_` and are not printed. Of the aggregates only the median
    // reaches the console.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                // `try_emplace` inserts the first time and afterwards returns the entry already
                // there, so the minimum needs no special first case: 12, 10, 11 leaves 10. The key
                // is the registered name without suffixes such as the thread count, which is what
                // `showRatio` looks up.
                double& best = best_.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime()).first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            } else if (run.aggregate_name == "median") {
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    // A benchmark that did not run, for instance because of a filter on the command line, has no
    // entry, and its ratio is left out. Best times of 300 and 100 print as 3.00.
    void showRatio(std::string_view name, const std::string& dividend, const std::string& divisor) const
    {
        if (best_.contains(dividend) && best_.contains(divisor)) {
            std::cout << name << ": " << std::fixed << std::setprecision(2) << best_.at(dividend) / best_.at(divisor)
                      << '\n';
        }
    }

private:
    std::map<std::string, double> best_;
};

// This only registers; nothing runs before `RunSpecifiedBenchmarks`. Wall time is used so that one
// thread and four can be compared. Seven repetitions of at least 0.2 s take 1.4 s or more per
// benchmark.
template <class Function>
benchmark::internal::Benchmark* add(const char* name, Function function)
{
    return benchmark::RegisterBenchmark(name, function)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.2)
        ->Repetitions(7);
}

// One untimed pass comes first: it throws on unusable input before anything is measured, and it
// supplies the values for `runRules`. `daten` points into `request`, so the request must outlive
// the benchmarks, and the module must outlive the request.
void run(const std::string& input)
{
    const host::Module module;
    host::Request request(input);
    readAndProcess(*module.dataProcessing(), request);
    // The list is the module's, but its class is the one that is linked in here.
    const rules::IDaten& daten = static_cast<zaro::qir2::QIRNutzdatenListe&>(*request.getNutzdaten()).at(0);

    // The lambdas hold references to locals, which is sound only because they run before this
    // function returns.
    add("parse", [&](benchmark::State& state) { parse(state, input); });
    add("check", [&](benchmark::State& state) { check(state, module, input); });
    add("rules", [&](benchmark::State& state) { runRules(state, daten); });
    add("check_4", [&](benchmark::State& state) { check(state, module, input); })->Threads(4);

    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.showRatio("check_vs_parse", "check", "parse");
    reporter.showRatio("rules_vs_parse", "rules", "parse");
    // Here the single thread is the dividend, so a larger ratio means a greater gain from four
    // threads.
    reporter.showRatio("threads_4_vs_1", "check", "check_4");
}

} // namespace
} // namespace tolvaren::bench

int main(int argc, char** argv)
{
    // Must come before the count is tested: it removes the library's own flags from `argv`, so
    // `--benchmark_filter=check FILE` leaves `argc` at 2.
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::cerr << "usage: tolvaren-bench [FILE]\n";
        return 2;
    }
    try {
        tolvaren::bench::run(tolvaren::platform::readFile(argc == 2 ? argv[1] : TOLVAREN_FULL_EXAMPLE));
    } catch (const std::exception& error) {
        std::cerr << "tolvaren-bench: " << error.what() << '\n';
        return 1;
    }
}
