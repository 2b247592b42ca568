#pragma once

#include <string>
#include <string_view>

namespace zaro::qir2 {

/// The namespace prefixes that the elements around a payload declare. A payload is cut out of its envelope and parsed
/// on its own, so it must take them along.
class PrefixScope {
public:
    /// The scope within an element, given as raw text from its start tag on.
    PrefixScope within(std::string_view element) const;

    /// The bytes that `wrap` adds.
    std::size_t size() const { return startTags_.size() + endTags_.size(); }
    std::string wrap(std::string_view payload) const;

private:
    std::string startTags_;
    std::string endTags_;
};

} // namespace zaro::qir2
