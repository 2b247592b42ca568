/*
 * Steps through the matches of a pattern, remembering where the next search starts and where the
 * last successful one began.
 */
#include "util/text/regex.h"

#include <algorithm>

namespace zaro::util {

bool RegexMatcher::find()
{
    return advanceIf(match_.find(subject_, offset_));
}

bool RegexMatcher::findFirst()
{
    offset_ = 0;
    return find();
}

bool RegexMatcher::matchesWhole()
{
    offset_ = 0;
    return advanceIf(match_.matchesWhole(subject_));
}

bool RegexMatcher::advanceIf(bool matched)
{
    if (matched) {
        // Has to be saved before `offset_` moves to the end of the match, as `textBefore` measures
        // from here.
        searchStart_ = offset_;
        offset_ = match_.end();
    }
    return matched;
}

std::string RegexMatcher::group(std::size_t number) const
{
    return std::string(match_.group(subject_, number));
}

std::string RegexMatcher::textBefore() const
{
    // The subject may have become shorter since the search, and substr throws for a start beyond
    // the end.
    return subject_.substr(std::min(searchStart_, subject_.size()), match_.begin() - searchStart_);
}

std::string RegexMatcher::textAfter() const
{
    return subject_.substr(std::min(match_.end(), subject_.size()));
}

std::string getUnicodeVersion()
{
    return tolvaren::platform::regexUnicodeVersion();
}

} // namespace zaro::util
