#pragma once

#include "host/api/print/variables.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvaren::host::pdf {

/// An element of a template. All that a template says stands in attributes.
struct Node {
    /// Null when the element does not have it.
    const std::string* find(std::string_view attribute) const;
    /// Throws when the element does not have it.
    const std::string& get(std::string_view attribute) const;
    bool has(std::string_view attribute, std::string_view value) const;

    /// The children of one name.
    std::vector<std::reference_wrapper<const Node>> all(std::string_view childName) const;

    /// Throws `PrintException` with the element's place in the template.
    [[noreturn]] void fail(const std::string& message) const;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Node> children;
    unsigned long line = 0;
};

/// The root of a `zaroprint` document. Anything else, and a document beyond our limits, throws `PrintException`.
Node parseTemplate(std::string_view text);

/// The `variable` children of an element, unexpanded.
zaro::print2::SimplyTypedMap readVariables(const Node& node);

} // namespace tolvaren::host::pdf
