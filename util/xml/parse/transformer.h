#pragma once

#include "util/xml/transformation.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

/// Copies a document to an output, front to back, and replaces the contents of elements on the way.
class Transformer {
public:
    struct Element {
        std::string_view qualifiedName;
        std::size_t contentBegin = 0;
        std::size_t contentEnd = 0;
        bool emptyTag = false; ///< It is written `<a/>`; its content then lies behind the tag.
    };

    Transformer(std::string_view document, TransformationRegistry& registry, std::string& output);

    /// Puts in the results of these entries, one behind the other; the first gets the old content as its input.
    void replaceContent(const Element& element, const std::vector<std::size_t>& entries);
    void finish() { copyUpTo(document_.size()); }

private:
    void copyUpTo(std::size_t position);

    std::string_view document_;
    TransformationRegistry& registry_;
    std::string& output_;
    std::size_t copied_ = 0;
};

} // namespace zaro::util::xml
