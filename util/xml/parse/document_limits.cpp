#include "util/xml/parse/document_limits.h"

#include "platform/xerces.h"
#include "util/xml/raw_text.h"

#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/sax/SAXParseException.hpp>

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
        }
    }
    check(prefixesAndUris_.size(), MaxNames, "different namespace prefixes and URIs");
}

void DocumentLimits::startElement(const xercesc::XMLElementDecl& element, unsigned, const XMLCh*,
                                  const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool)
{
    check(element.getId(), MaxNames, "different element names"); // Xerces numbers them as they appear.
}

} // namespace zaro::util::xml
