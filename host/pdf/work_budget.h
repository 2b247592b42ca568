#pragma once

#include "host/api/print/errors.h"

#include <cstddef>

namespace tolvaren::host::pdf {

/// Bounds the time and memory of one print, since a short template can ask for any amount of work.
/// The unit is about a byte produced. The largest valid declaration needs less than half of the budget.
class WorkBudget {
public:
    static constexpr std::size_t Step = 128; ///< An instruction, an atom or a line of text.
    static constexpr std::size_t Hook = 1024;
    static constexpr std::size_t Fixation = std::size_t{1} << 20;

    void spend(std::size_t amount)
    {
        if (amount > left_) {
            throw zaro::print2::PrintException("Der Druck ist zu aufwendig");
        }
        left_ -= amount;
    }

private:
    std::size_t left_ = std::size_t{96} << 20;
};

} // namespace tolvaren::host::pdf
