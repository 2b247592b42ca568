/*
 * Turns the events of the reader into matches and replaced content. A start tag moves the matcher
 * down, pushes an open element with its offsets and records matching attributes. The end tag
 * supplies the missing offset, so elements are recorded and their content replaced there. Matcher
 * levels and open elements grow and shrink together, and skipped elements appear in neither. Only
 * the parse state survives a call, from which the next handler rebuilds its matcher.
 */
#include "util/xml/parse/reader_handler.h"

#include "platform/utf8.h"
#include "util/xml/raw_text.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

namespace zaro::util::xml {

XmlReaderHandler::XmlReaderHandler(ParseState& state, MatchTable& table, std::string_view stopPath,
                                   TransformationRegistry& registry, std::string* output)
    : state_(state), table_(table)
{
    // Pattern 0 is the root of the table. Adding the nodes first and in order gives each pattern
    // the number of its node, which lets `node.parent` serve as the prefix and `recordMatch()`
    // pass node numbers to the matcher.
    matcher_.add("/");
    for (const MatchTable::Node& node : std::span(table.nodes()).subspan(1)) {
        matcher_.add(node.parent, node.path);
    }
    // An empty stop path has no steps. It matches only at the document itself, so no element stops
    // the parse.
    stopPattern_ = matcher_.add(stopPath);
    if (output != nullptr) {
        transformer_.emplace(state.document, registry, *output);
        for (const TransformationRegistry::Entry& entry : registry.entries()) {
            transformationPatterns_.push_back(matcher_.add(entry.path));
        }
    }
    // Walks down again through the elements that an earlier call left open; entry 0 is the
    // document. All patterns must have been added by now.
    for (std::size_t depth = 1; depth < state.openElements.size(); ++depth) {
        enterElement(state.openElements[depth].name, state.openElements[depth].occurrence, depth);
    }
    // Registered last: if something above throws, the destructor does not run, and the reader
    // would keep a dangling pointer.
    state_.reader->setContentHandler(this);
    state_.reader->setErrorHandler(this);
}

XmlReaderHandler::~XmlReaderHandler()
{
    state_.reader->setContentHandler(nullptr);
    state_.reader->setErrorHandler(nullptr);
}

void XmlReaderHandler::finish()
{
    if (transformer_) {
        transformer_->finish();
    }
}

void XmlReaderHandler::setDocumentLocator(const xercesc::Locator* locator)
{
    locator_ = locator;
    state_.limits.setLocator(*locator);
}

void XmlReaderHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                    const xercesc::Attributes& attributes)
{
    // The document has an entry of its own, so the root element gets depth 1.
    const std::size_t depth = state_.openElements.size() + skippedDepth_;
    state_.limits.checkDepth(depth);
    // The matcher still stands at the parent here. Once an element is skipped, everything inside
    // it is skipped as well.
    if (skippedDepth_ > 0 || !(state_.resumable || matcher_.canMatchBelow())) {
        ++skippedDepth_;
        return;
    }

    const std::string_view name = utf8(localName);
    const bool counted = state_.resumable || matcher_.needsOccurrence(name);
    // Must run before the push, while `back()` is still the parent. Counting starts at 1, so the
    // second b below a parent gets 2 and fits b[2].
    const int occurrence = counted ? ++state_.openElements.back().childCounts[nameBuffer_] : 0;
    state_.openElements.push_back({.name = state_.resumable ? nameBuffer_ : std::string(),
                                   .occurrence = occurrence,
                                   .tagBegin = state_.stepOffset,
                                   .contentBegin = state_.sourceOffset()});
    enterElement(name, occurrence, depth);

    // The attributes of the stop element itself are not recorded.
    if (matcher_.matchPath(stopPattern_)) {
        stop_ = true;
    } else if (attributes.getLength() > 0 && matcher_.canMatchAttribute()) {
        recordAttributes(state_.openElements.back(), attributes);
    }
}

void XmlReaderHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh* qualifiedName)
{
    // A skipped element has no matcher level and no entry, so it must be counted off before either
    // is touched.
    if (skippedDepth_ > 0) {
        --skippedDepth_;
        return;
    }
    if (matcher_.matchesAny()) {
        // An empty-element tag starts and ends within one step.
        const OpenElement& element = state_.openElements.back();
        // Normally the step begins at the end tag. For an empty-element tag of 4 bytes at offset
        // 10 it begins at 10, before the content at 14; the maximum makes that an empty value at
        // 14.
        const Offset contentEnd = std::max(state_.stepOffset, element.contentBegin);
        record({.tagBegin = element.tagBegin,
                .valueBegin = element.contentBegin,
                .valueEnd = contentEnd,
                .elementEnd = state_.sourceOffset()});
        // Holds only for the element that set the entries, not for matches inside it. Entries
        // exist only if there is a transformer.
        if (!pendingEntries_.empty() && pendingDepth_ == state_.openElements.size() - 1) {
            transformer_->replaceContent({.qualifiedName = utf8(qualifiedName),
                                          .contentBegin = element.contentBegin,
                                          .contentEnd = contentEnd,
                                          .emptyTag = state_.stepOffset < element.contentBegin},
                                         pendingEntries_);
            pendingEntries_.clear();
        }
    }
    matcher_.leave();
    state_.openElements.pop_back();
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri)
{
    state_.limits.enterNamespace(prefix, uri);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh*)
{
    state_.limits.leaveNamespace();
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error)
{
    // The refusal of a DOCTYPE comes without a position.
    if (error.getLineNumber() == 0 && locator_ != nullptr) {
        throw xercesc::SAXParseException(error.getMessage(), *locator_);
    }
    // Unwinds `parseNext()` up to `XmlParser::process()`, which turns the error into a result.
    throw xercesc::SAXParseException(error);
}

/// Valid until the next call.
std::string_view XmlReaderHandler::utf8(const XMLCh* name)
{
    nameBuffer_.clear();
    tolvaren::platform::appendUtf8(nameBuffer_, name);
    return nameBuffer_;
}

void XmlReaderHandler::enterElement(std::string_view name, int occurrence, std::size_t depth)
{
    matcher_.enter(StepKind::Element, name, occurrence);
    // An outer element with entries takes precedence until it ends, as its whole content is
    // replaced.
    if (!pendingEntries_.empty()) {
        return;
    }
    pendingDepth_ = depth;
    for (std::size_t entry = 0; entry < transformationPatterns_.size(); ++entry) {
        if (matcher_.matchPath(transformationPatterns_[entry])) {
            pendingEntries_.push_back(entry);
        }
    }
}

void XmlReaderHandler::recordAttributes(const OpenElement& element, const xercesc::Attributes& attributes)
{
    // Without a DTD the parser lists exactly the attributes of the tag, in their order.
    std::string_view tag = table_.text(element.tagBegin, element.contentBegin);
    for (XMLSize_t i = 0; i < attributes.getLength() && !stop_; ++i) {
        // Taken before any `continue`, so that the raw tag stays in step with `i`.
        const std::optional<RawAttribute> attribute = nextAttribute(tag);
        if (!attribute || attribute->qualifiedName.starts_with("xmlns:")) {
            continue;
        }
        // The value is a view into the document, so the distance of the pointers is its offset.
        const auto begin = static_cast<Offset>(attribute->value.data() - state_.document.data());
        matcher_.enter(StepKind::Attribute, utf8(attributes.getLocalName(i)), PathStep::NoIndex);
        if (matcher_.matchesAny()) {
            record({.tagBegin = element.tagBegin,
                    .valueBegin = begin,
                    .valueEnd = static_cast<Offset>(begin + attribute->value.size())});
        }
        matcher_.leave();
    }
}

void XmlReaderHandler::record(const MatchTable::Match& match)
{
    // The table is asked only after it has taken a match.
    if (recordMatch(MatchTable::Root, match) && table_.isComplete()) {
        stop_ = true;
    }
}

/// A match belongs to the uppermost nodes whose path it has.
bool XmlReaderHandler::recordMatch(MatchTable::Index parent, const MatchTable::Match& match)
{
    bool recorded = false;
    for (const MatchTable::Index child : table_.nodes()[parent].children) {
        // Siblings are all visited, since `|=` does not short-circuit. Below a node that matches
        // the search ends; below another it goes on, as a longer path may still fit.
        recorded |= matcher_.matchPath(child) ? table_.record(child, match) : recordMatch(child, match);
    }
    return recorded;
}

} // namespace zaro::util::xml
