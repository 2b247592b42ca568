#pragma once

#include "util/xml/parse/document_handler.h"

#include <xercesc/sax/Locator.hpp>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zaro::util::xml {

/// Refuses documents whose shape makes Xerces need memory or time out of all proportion to their size: it keeps some
/// 400 bytes for each name it has seen, and searches all namespace declarations in scope for each element.
class DocumentLimits final : public AbstractXmlDocumentHandler {
public:
    /// Both for the different element names of a document and for its different prefixes and URIs.
    static constexpr std::size_t MaxNames = 2048;
    static constexpr std::size_t MaxAttributes = 256;
    static constexpr std::size_t MaxNamespacesInScope = 256;
    /// Names can be made to share a hash value. Then each look-up compares the characters of all of them.
    static constexpr std::size_t MaxComparisons = 1'000'000'000;

    /// A limit that is exceeded throws `xercesc::SAXParseException` with this locator's position.
    void setLocator(const xercesc::Locator& locator) { locator_ = &locator; }

    /// Xerces reads a whole start tag before it reports it, so this looks at the text that it is about to read.
    void checkNextToken(std::string_view rest) const;

    void checkDepth(std::size_t depth) const;
    void enterNamespace(std::u16string_view prefix, std::u16string_view uri);
    void leaveNamespace() { --namespacesInScope_; }

    void startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t attributeCount, bool, bool) override;

private:
    void check(std::size_t count, std::size_t limit, const char* what) const;
    std::size_t countNames(std::size_t nameId, unsigned uriId);
    void chargeLookUp(std::size_t length, std::size_t candidates);

    const xercesc::Locator* locator_ = nullptr;
    std::size_t namespacesInScope_ = 0;
    std::set<std::u16string, std::less<>> prefixesAndUris_;
    std::size_t longestPrefixOrUri_ = 0;
    std::size_t comparisons_ = 0;

    // A name counts once for each namespace that it appears in, as it does for a validating parser.
    std::vector<unsigned> firstUris_; ///< By name.
    std::set<std::pair<std::size_t, unsigned>> namesInFurtherUris_;
};

} // namespace zaro::util::xml
