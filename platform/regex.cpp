/*
 * Compiles patterns with PCRE2 and runs them against subjects. A Regex shares its compiled code
 * between copies, while each RegexMatch has its own result buffer and only a plain pointer to the
 * code. Both kinds of search end in match, which fills the buffer that begin, end and group read.
 * The buffer holds offsets and no text, so group needs the same subject as the search.
 */
#include "platform/regex.h"

// Must come before the include, which derives the names of its functions and types from it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <new>
#include <stdexcept>

namespace tolvaren::platform {
namespace {

constexpr std::uint32_t BothAnchors = PCRE2_ANCHORED | PCRE2_ENDANCHORED;

PCRE2_SPTR bytes(std::string_view text)
{
    // An empty view may hold a null pointer, which the library can refuse even with length 0.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

Regex::Regex(std::string_view pattern, Options options)
{
    const std::uint32_t flags = options.extra | (options.utf ? PCRE2_UTF : 0) | (options.whole ? BothAnchors : 0);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_.reset(pcre2_compile(bytes(pattern), pattern.size(), flags, &error, &errorOffset, nullptr), pcre2_code_free);
    if (!code_) {
        throw std::runtime_error("Pattern " + std::string(pattern) + " nicht valide");
    }
    pcre2_jit_compile(code_.get(), PCRE2_JIT_COMPLETE); // Where this fails, the interpreter runs.
}

// The buffer is sized from the pattern, so there is room for the bounds of every group. This reads
// code_, which is declared first and therefore already set.
RegexMatch::RegexMatch(const Regex& regex)
    : code_(regex.code_.get()), data_(pcre2_match_data_create_from_pattern(code_, nullptr), pcre2_match_data_free)
{
    if (!data_) {
        throw std::bad_alloc();
    }
}

bool RegexMatch::find(std::string_view subject, std::size_t offset)
{
    return match(subject, offset, 0);
}

bool RegexMatch::matchesWhole(std::string_view subject)
{
    // Anchors given at match time switch the JIT off, so they are given only to a pattern that lacks them.
    std::uint32_t compiledWith = 0;
    pcre2_pattern_info(code_, PCRE2_INFO_ARGOPTIONS, &compiledWith);
    // Adds just the anchors that are lacking: both for a plain pattern, none for one compiled with
    // whole.
    return match(subject, 0, BothAnchors & ~compiledWith);
}

bool RegexMatch::match(std::string_view subject, std::size_t offset, std::uint32_t options)
{
    int result = pcre2_match(code_, bytes(subject), subject.size(), offset, options, data_.get(), nullptr);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT) {
        // A long subject exhausts the small JIT stack; the interpreter backtracks on the heap.
        result =
            pcre2_match(code_, bytes(subject), subject.size(), offset, options | PCRE2_NO_JIT, data_.get(), nullptr);
    }
    matched_ = matched_ || result > 0;
    // No match and a library error are both negative, so both answer false.
    return result > 0;
}

std::size_t RegexMatch::begin() const
{
    return matched_ ? pcre2_get_ovector_pointer(data_.get())[0] : 0;
}

std::size_t RegexMatch::end() const
{
    return matched_ ? pcre2_get_ovector_pointer(data_.get())[1] : 0;
}

std::string_view RegexMatch::group(std::string_view subject, std::size_t number) const
{
    if (!matched_ || number >= pcre2_get_ovector_count(data_.get())) {
        return {};
    }
    // Bounds lie in pairs, with the whole match as group 0; group 2 has its start at index 4 and
    // its end at index 5.
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data_.get()) + 2 * number;
    // A group that took no part has the largest possible offset as its start, which is beyond any
    // subject.
    return bounds[0] > subject.size() ? std::string_view() : subject.substr(bounds[0], bounds[1] - bounds[0]);
}

std::string regexUnicodeVersion()
{
    // Without a buffer the call returns the needed length, including the closing zero that is
    // removed at the end.
    const int size = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (size < 0) {
        throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    }
    std::string version(size, '\0');
    if (size == 0 || pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, version.data()) < 0) {
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    }
    version.pop_back();
    return version;
}

} // namespace tolvaren::platform
