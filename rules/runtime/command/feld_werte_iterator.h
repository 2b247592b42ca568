#pragma once

#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/logger.h"

#include <memory>
#include <string>

namespace dravikrules_39_0 {

/// Walks a data store for the formal check, and traces each step.
class FeldWerteIteratorWrapper {
public:
    /// The logger may be null.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool hasNext() const { return iterator_->hasNext(); }
    /// Throws `std::runtime_error` past the end.
    const IIdentifier& getIdentifier() const;
    /// The value of `getIdentifier`.
    const std::string& getWert() const { return iterator_->getWert(); }
    void weiter();

private:
    ILogger* logger_;
    bool trace_;
    std::unique_ptr<IDatenIterator> iterator_;
};

} // namespace dravikrules_39_0
