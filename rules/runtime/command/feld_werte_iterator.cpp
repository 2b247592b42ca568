/*
 * Wraps a data iterator for the formal check, adding trace output and a guard against reading an
 * identifier past the end. A caller asks `hasNext`, reads the identifier and value, then calls
 * `weiter`.
 */
#include "rules/runtime/command/feld_werte_iterator.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace dravikrules_39_0 {
namespace {

std::string adresse(const void* objekt)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%p", objekt);
    return text.data();
}

} // namespace

// The trace level is asked once, so a later change goes unnoticed. `trace_` implies a logger,
// which is why the trace calls need no null test. The constructor's body must use `iterator_`, as
// the parameter has been moved from.
FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), trace_(logger != nullptr && logger->isTraceEnabled()), iterator_(std::move(iterator))
{
    if (trace_) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator_.get()));
    }
}

const IIdentifier& FeldWerteIteratorWrapper::getIdentifier() const
{
    if (!hasNext()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 adresse(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
        // This path also runs without tracing, so the logger may be null here.
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(text);
        }
        throw std::runtime_error(text);
    }
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (trace_) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                       adresse(&identifier) + ">.");
    }
    return identifier;
}

void FeldWerteIteratorWrapper::weiter()
{
    if (trace_) {
        logger_->trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
    }
    iterator_->next();
}

} // namespace dravikrules_39_0
