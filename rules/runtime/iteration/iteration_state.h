#pragma once

#include "rules/runtime/data/indizes.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace dravikrules_39_0 {

/// Where a rule stands: the tuple [Untersachbereich, index 1, ..., index n], and the key when it runs over keys.
/// A rule that looks at one occurrence only needs no iteration, just a constant state.
class IterationState {
public:
    IterationState() = default;
    explicit IterationState(Indizes indizes, std::string schluessel = {})
        : indizes_(std::move(indizes)), schluessel_(std::move(schluessel))
    {}

    /// Throws `std::out_of_range` beyond the tuple.
    long getIndex(std::size_t position) const
    {
        if (position >= indizes_.size()) {
            throw std::out_of_range("The iteration state has no position " + std::to_string(position) + ".");
        }
        return indizes_[position];
    }
    long getLetzterIndex() const { return getIndex(indizes_.empty() ? 0 : indizes_.size() - 1); }
    const Indizes& getIndizes() const { return indizes_; }
    const std::string& getSchluessel() const { return schluessel_; }
    bool istLeer() const { return indizes_.empty() && schluessel_.empty(); }

private:
    friend class IndexIterator;

    Indizes indizes_;
    std::string schluessel_;
};

/// Limits an iteration to some of its states. A test that meets a filtered template holds by omission at best.
class IIterationFilter {
public:
    virtual ~IIterationFilter() = default;
    virtual bool akzeptiert(const IterationState& zustand) const = 0;
};

} // namespace dravikrules_39_0
