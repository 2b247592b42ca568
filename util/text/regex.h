#pragma once

#include "platform/regex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zaro::util {

/// A compiled pattern, which threads may share.
class RegexPattern {
public:
    /// `options` are PCRE2 compile options. Throws `std::runtime_error` for an invalid pattern.
    explicit RegexPattern(std::string_view pattern, bool utf = true, std::uint32_t options = 0)
        : regex_(pattern, {.utf = utf, .extra = options})
    {}

private:
    friend class RegexMatcher;
    tolvaren::platform::Regex regex_;
};

/// Walks the matches of a pattern. Pattern and subject must outlive it; the subject may change between searches.
class RegexMatcher {
public:
    RegexMatcher(const RegexPattern& pattern, const std::string& subject) : subject_(subject), match_(pattern.regex_) {}
    RegexMatcher(const RegexPattern&, std::string&&) = delete;

    /// Searches on from the end of the last match, so an empty match is found again. A failure changes nothing.
    bool find();
    bool findFirst();
    bool matchesWhole();

    /// 0 is the whole match. Empty when the group took no part or does not exist.
    std::string group(std::size_t number) const;
    /// From where the last successful search started up to its match.
    std::string textBefore() const;
    std::string textAfter() const;

private:
    bool advanceIf(bool matched);

    const std::string& subject_;
    tolvaren::platform::RegexMatch match_;
    std::size_t offset_ = 0;
    std::size_t searchStart_ = 0;
};

/// The Unicode version that patterns follow.
std::string getUnicodeVersion();

} // namespace zaro::util
