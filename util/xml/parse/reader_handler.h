#pragma once

#include "util/xml/match_table.h"
#include "util/xml/parse/parse_state.h"
#include "util/xml/parse/path_matcher.h"
#include "util/xml/parse/transformer.h"

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

/// Locates values by source offsets and copies no text. Of a subtree in which nothing can match it only counts the
/// depth. While it lives, it is the handler of the state's reader.
class XmlReaderHandler final : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(ParseState& state, MatchTable& table, std::string_view stopPath, TransformationRegistry& registry,
                     std::string* output);
    ~XmlReaderHandler() override;

    /// The stop path was reached, or the query is complete.
    bool wantsToStop() const { return stop_; }
    /// Completes the output.
    void finish();

    void setDocumentLocator(const xercesc::Locator* locator) override;
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void endPrefixMapping(const XMLCh* prefix) override;
    void fatalError(const xercesc::SAXParseException& error) override;

private:
    std::string_view utf8(const XMLCh* name);
    void enterElement(std::string_view name, int occurrence, std::size_t depth);
    void recordAttributes(const OpenElement& element, const xercesc::Attributes& attributes);
    void record(const MatchTable::Match& match);
    bool recordMatch(MatchTable::Index parent, const MatchTable::Match& match);

    ParseState& state_;
    MatchTable& table_;
    const xercesc::Locator* locator_ = nullptr; ///< Only the first call gets one.
    /// The first patterns are the table's nodes, under their numbers.
    PathMatcher matcher_;
    PathMatcher::Pattern stopPattern_ = 0;
    bool stop_ = false;
    std::size_t skippedDepth_ = 0;
    std::string nameBuffer_;

    std::optional<Transformer> transformer_;
    std::vector<PathMatcher::Pattern> transformationPatterns_;
    /// The entries that apply to the outermost open element that has any, and its depth.
    std::vector<std::size_t> pendingEntries_;
    std::size_t pendingDepth_ = 0;
};

} // namespace zaro::util::xml
