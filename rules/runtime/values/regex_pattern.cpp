/*
 * Compiles a pattern text at its first use and keeps the result for later callers.
 */
#include "rules/runtime/values/regex_pattern.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace dravikrules_39_0 {

const RegexPattern& holeKompiliertesMuster(std::string_view muster)
{
    static std::mutex mutex;
    static std::map<std::string, RegexPattern, std::less<>> cache;

    const std::lock_guard sperre(mutex);
    auto eintrag = cache.find(muster);
    if (eintrag == cache.end()) {
        eintrag = cache.emplace(muster, RegexPattern(muster)).first;
    }
    // The reference stays valid without the lock because map nodes never move and nothing is
    // erased.
    return eintrag->second;
}

} // namespace dravikrules_39_0
