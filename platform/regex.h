#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace tolvaren::platform {

/// A compiled PCRE2 pattern. It is immutable, so copies and threads share one compilation.
class Regex {
public:
    struct Options {
        bool utf = true;
        bool whole = false;      ///< Every match must span the whole subject.
        std::uint32_t extra = 0; ///< Further PCRE2 compile options.
    };

    /// Throws `std::runtime_error` for an invalid pattern.
    Regex(std::string_view pattern, Options options);

private:
    friend class RegexMatch;
    std::shared_ptr<pcre2_real_code_8> code_;
};

/// The state of matching one pattern, for one thread. The pattern must outlive it.
/// A subject that the library refuses, such as malformed UTF-8, does not match.
class RegexMatch {
public:
    explicit RegexMatch(const Regex& regex);

    bool find(std::string_view subject, std::size_t offset = 0);
    bool matchesWhole(std::string_view subject);

    /// The bounds of the last match.
    std::size_t begin() const;
    std::size_t end() const;

    /// A group of the last match within its subject; empty when the group took no part or does not exist.
    std::string_view group(std::string_view subject, std::size_t number) const;

private:
    bool match(std::string_view subject, std::size_t offset, std::uint32_t options);

    const pcre2_real_code_8* code_;
    std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> data_;
    bool matched_ = false;
};

/// The Unicode version of the PCRE2 library.
std::string regexUnicodeVersion();

} // namespace tolvaren::platform
