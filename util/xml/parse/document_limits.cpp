#include "util/xml/parse/document_limits.h"

#include "platform/xerces.h"
#include "util/xml/raw_text.h"

#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <algorithm>

namespace zaro::util::xml {

void DocumentLimits::check(std::size_t count, std::size_t limit, const char* what) const
{
    if (count > limit) {
        const std::string message = "more than " + std::to_string(limit) + " " + what + " are not allowed";
        throw xercesc::SAXParseException(tolvaren::platform::toUtf16(message).c_str(), *locator_);
    }
}

void DocumentLimits::checkNextToken(std::string_view rest) const
{
    if (rest.size() < 2 || rest[0] != '<' || rest[1] == '/' || rest[1] == '!' || rest[1] == '?') {
        return;
    }
    for (std::size_t count = 1; nextAttribute(rest); ++count) {
        check(count, MaxAttributes, "attributes on one element");
    }
}

void DocumentLimits::checkDepth(std::size_t depth) const
{
    check(depth, tolvaren::platform::MaxXmlDepth, "levels of elements");
}

void DocumentLimits::enterNamespace(std::u16string_view prefix, std::u16string_view uri)
{
    check(++namespacesInScope_, MaxNamespacesInScope, "namespace declarations in scope");
    for (const std::u16string_view name : {prefix, uri}) {
        if (!prefixesAndUris_.contains(name)) {
            prefixesAndUris_.emplace(name);
            longestPrefixOrUri_ = std::max(longestPrefixOrUri_, name.size());
        }
        chargeLookUp(name.size(), prefixesAndUris_.size());
    }
    check(prefixesAndUris_.size(), MaxNames, "different namespace prefixes and URIs");
}

void DocumentLimits::startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh*,
                                  const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t attributeCount, bool, bool)
{
    const std::size_t names = countNames(element.getId(), uriId);
    check(names, MaxNames, "different element names");
    chargeLookUp(std::u16string_view(element.getFullName()).size(), names);
    chargeLookUp((1 + attributeCount) * longestPrefixOrUri_, prefixesAndUris_.size());
}

/// Xerces numbers the names from 1, as they appear.
std::size_t DocumentLimits::countNames(std::size_t nameId, unsigned uriId)
{
    if (nameId > firstUris_.size()) {
        firstUris_.resize(nameId, uriId);
    } else if (firstUris_.at(nameId - 1) != uriId) {
        namesInFurtherUris_.insert({nameId, uriId});
    }
    return firstUris_.size() + namesInFurtherUris_.size();
}

void DocumentLimits::chargeLookUp(std::size_t length, std::size_t candidates)
{
    comparisons_ += length * candidates;
    check(comparisons_, MaxComparisons, "steps to tell the names apart");
}

} // namespace zaro::util::xml
