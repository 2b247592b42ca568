#include "util/xml/parse/transformer.h"

#include <utility>

namespace zaro::util::xml {

Transformer::Transformer(std::string_view document, TransformationRegistry& registry, std::string& output)
    : document_(document), registry_(registry), output_(output)
{
    output_.reserve(output_.size() + document.size());
}

void Transformer::replaceContent(const Element& element, const std::vector<std::size_t>& entries)
{
    copyUpTo(element.contentBegin);
    std::string_view input = document_.substr(copied_, element.contentEnd - element.contentBegin);
    copied_ += input.size();

    bool tagOpened = false;
    for (const std::size_t entry : entries) {
        const std::string result = registry_.entries()[entry].function->transform(std::exchange(input, {}));
        if (element.emptyTag && !result.empty() && output_.ends_with("/>") && !std::exchange(tagOpened, true)) {
            output_.erase(output_.size() - 2, 1);
        }
        registry_.addSpan(entry, {.offset = output_.size(), .length = result.size()});
        output_ += result;
    }
    if (tagOpened) {
        output_.append("</").append(element.qualifiedName).append(">");
    }
}

void Transformer::copyUpTo(std::size_t position)
{
    if (copied_ < position) {
        output_.append(document_, copied_, position - copied_);
        copied_ = position;
    }
}

} // namespace zaro::util::xml
