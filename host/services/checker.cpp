/*
 * Takes a request through the module's service and turns the return codes into a verdict or a
 * thrown `Failure`. A check reads the input, processes it, holds what the module accepted against
 * the schemas and then parses the module's result document into findings. Transforming and
 * printing are separate steps for a request that has passed. Each operation keeps a `Log` on its
 * stack, and its error lines become the details of a refusal.
 */
#include "host/services/checker.h"

#include "host/services/tax_offices.h"
#include "host/services/texts.h"
#include "util/xml/reader.h"

#include <utility>

namespace tolvaren::host {
namespace {

namespace xml = zaro::util::xml;
using iface::Rueckgabe;

void requireSuccess(Rueckgabe code, const Log& log)
{
    if (code != Rueckgabe::Ok) {
        throw Failure(code, log.errors());
    }
}

xml::XmlQuery findingQuery(const std::string& element, std::string idElement)
{
    xml::XmlQuery query("/ZaroBearbeiteVorgang/" + element, xml::XmlQuery::NoLimit);
    // `readFindings` fetches these children by position, 0 for the id, 1 for the field and 2 for
    // the text, so their order must stay.
    query.addChild(std::move(idElement));
    query.addChild("Feldidentifikator");
    query.addChild("Text");
    return query;
}

void readFindings(Verdict& verdict)
{
    // Both kinds of finding hang below one query, so one parse serves both lists.
    xml::XmlQuery query;
    const std::size_t errorRow = query.addChild(findingQuery("FehlerRegelpruefung", "FachlicheFehlerId"));
    const std::size_t hintRow = query.addChild(findingQuery("Hinweis", "FachlicheHinweisId"));

    const xml::XmlResultSet document = xml::readXml(verdict.document, query);
    if (document.hasError()) {
        throw Failure("the module's result document cannot be read", {document.getErrorMessage()});
    }
    for (const auto& [row, findings] : {std::pair(errorRow, &verdict.errors), std::pair(hintRow, &verdict.hints)}) {
        for (const xml::XmlResultSet& entry : document.getSubResults(row)) {
            findings->push_back({.id = entry.getValue(0), .field = entry.getValue(1), .text = entry.getValue(2)});
        }
    }
}

} // namespace

Failure::Failure(Rueckgabe code, std::vector<std::string> details)
    : Failure(std::string(describe(code)) + " (" + std::to_string(static_cast<int>(code)) + ")", std::move(details))
{
    // A delegating constructor cannot initialise members as well, so the code is set afterwards.
    code_ = code;
}

Failure::Failure(const std::string& message, std::vector<std::string> details)
    : std::runtime_error(message), details_(std::move(details))
{}

Checker::Checker(const Module& module, const Settings& settings, Log::Sink sink)
    : service_(module.dataProcessing(settings)), schemas_(module.schemaResolver()), sink_(std::move(sink))
{}

Verdict Checker::check(Request& request)
{
    if (request.getEingabe().empty()) {
        throw Failure(Rueckgabe::EingabeUnlesbar, {"The input is empty."});
    }
    Log log(sink_);
    requireSuccess(service_->read(request), log);

    Verdict verdict{};
    std::string message;
    verdict.code = service_->process(request, TaxOffices(), ErrorTexts(), verdict.document, message);
    // These two codes still lead to a verdict with findings. Of the others, `requireSuccess` lets
    // only `Ok` through.
    if (verdict.code != Rueckgabe::RegelFehler && verdict.code != Rueckgabe::Hinweise) {
        requireSuccess(verdict.code, log);
    }
    if (verdict.accepted()) {
        if (auto violation = schemas_.findViolation(request.getEingabe())) {
            throw Failure("the input does not fit the schema of the form", {std::move(*violation)});
        }
    }
    readFindings(verdict);
    return verdict;
}

const std::string& Checker::transform(Request& request)
{
    Log log(sink_);
    requireSuccess(service_->transformNutzdaten(request), log);
    // The reference points into the request and is good only while that lives.
    return request.transfer();
}

void Checker::print(Request& request, iface::IPdfPrinter& printer)
{
    Log log(sink_);
    requireSuccess(service_->print(request, TaxOffices(), printer), log);
}

} // namespace tolvaren::host
