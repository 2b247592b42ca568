#pragma once

#include "platform/regex.h"

#include <cstdint>
#include <string_view>

namespace dravikrules_39_0 {

/// A compiled UTF-8 pattern that has to match the whole subject. Threads may share it.
class RegexPattern {
public:
    /// Throws `std::runtime_error` for an invalid pattern.
    explicit RegexPattern(std::string_view muster, std::uint32_t optionen = 0)
        : regex_(muster, {.whole = true, .extra = optionen})
    {}

    bool passtGanz(std::string_view text) const { return tolvaren::platform::RegexMatch(regex_).find(text); }

private:
    friend class RegexMatcher;
    tolvaren::platform::Regex regex_;
};

/// A match with access to its groups. Pattern and subject must outlive it.
class RegexMatcher {
public:
    RegexMatcher(const RegexPattern& muster, std::string_view text) : match_(muster.regex_), text_(text) {}

    /// Matches from the end of the last match.
    bool suche() { return match_.find(text_, match_.end()); }
    bool passtGanz() { return match_.find(text_); }

    /// Empty when the group took no part in the last match or does not exist.
    std::string_view gruppe(std::size_t index) const { return match_.group(text_, index); }

private:
    tolvaren::platform::RegexMatch match_;
    std::string_view text_;
};

/// The pattern from the process-wide cache, where it stays until the module is unloaded. Any thread may call.
const RegexPattern& holeKompiliertesMuster(std::string_view muster);

} // namespace dravikrules_39_0
