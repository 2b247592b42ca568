#pragma once

#include "host/services/module.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvaren::fuzz {

/// Stays loaded until the process ends, so that the fuzzer keeps its coverage counters.
inline const host::Module& loadedModule()
{
    static const host::Module module;
    return module;
}

inline void require(bool kept, std::string_view promise, std::string_view detail = {})
{
    if (!kept) {
        throw std::logic_error("broken promise: " + std::string(promise) + "\n" + std::string(detail));
    }
}

} // namespace tolvaren::fuzz
