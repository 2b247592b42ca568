// What libFuzzer calls. The build names the target.
#include "fuzz/targets.h"

#include <cstddef>
#include <cstdint>

/// A first call loads the module, whose coverage counters must be known before fuzzing starts.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tolvaren::fuzz::TOLVAREN_FUZZ_TARGET({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tolvaren::fuzz::TOLVAREN_FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
