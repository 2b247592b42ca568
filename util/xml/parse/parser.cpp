/*
 * Runs one parse, which may be spread over several calls. Each call builds its own match table and
 * handler; the reader, its token and the open elements live on in the parser. The first call
 * starts the reader, and every call then takes tokens until the document ends or the handler wants
 * to stop. Errors of the parser and a wrong encoding become results, while an oversized document
 * and lack of memory are thrown.
 */
#include "util/xml/parse/parser.h"

#include "util/text/conversions.h"
#include "util/text/strings.h"
#include "util/xml/parse/document_source.h"
#include "util/xml/parse/reader_handler.h"
#include "util/xml/parse/transcoding.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <limits>
#include <new>
#include <utility>

namespace zaro::util::xml {

using tolvaren::platform::toUtf8;
using xercesc::XMLUni;

XmlParser::XmlParser(Use use)
    : state_{.resumable = use == Use::InPortions, .reader = tolvaren::platform::makeSaxReader()}
{
    XMLSize_t noReadAhead = 0; // A pause of the `DocumentSource` must hold even close to the start.
    state_.reader->setProperty(XMLUni::fgXercesLowWaterMark, &noReadAhead);
    // `ParseState::sourceOffset()` builds on `getSrcOffset()`, for which Xerces has to keep count.
    state_.reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    // Keeps the xmlns declarations in the attribute list, so that `recordAttributes()` can walk
    // the list and the raw tag in step.
    state_.reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    state_.reader->installAdvDocHandler(&state_.limits);
}

XmlResultSet XmlParser::process(std::string_view document, const XmlQuery& query, TransformationRegistry& registry,
                                std::string* output, const XmlReadOptions& options)
{
    // Positions are narrowed to `Offset` by casts, which would wrap around silently in a larger
    // document.
    if (document.size() > std::numeric_limits<Offset>::max()) {
        throw std::length_error("XML-Daten ab 4 GiB koennen nicht gelesen werden");
    }
    // The stream opened by the first call keeps reading the bytes it was given then. Later calls
    // must pass the same document, still at the same address.
    state_.document = document;
    const auto table = std::make_shared<MatchTable>(document, query);
    XmlReaderHandler handler(state_, *table, options.stopPath, registry, output);
    try {
        run(handler, options.expectedEncoding);
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        return result(nullptr, XmlError::Parser,
                      "Fehler beim Einlesen der XML-Daten. Code: " + toString<int>(error.getCode()) + " Nachricht: \"" +
                          toUtf8(error.getMessage()) + "\"");
    } catch (const xercesc::SAXParseException& error) {
        // The matches found before the error are handed over too.
        return result(table, XmlError::NotWellFormed,
                      "Fehler beim Einlesen der XML-Daten in Zeile " + toString(error.getLineNumber()) + " Spalte " +
                          toString(error.getColumnNumber()) + ". Nachricht: \"" + toUtf8(error.getMessage()) + "\"");
    } catch (const WrongEncodingException& error) {
        return result(nullptr, XmlError::Encoding, error.what());
    }

    const std::string& encoding = encodingHandler_->getDeclaredEncoding();
    if (encoding != XmlEncodingHandler::DefaultEncoding && !makeTranscoder(encoding)) {
        return result(table, XmlError::Encoding, "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren");
    }
    return result(table);
}

bool XmlParser::start(std::string_view expectedEncoding)
{
    // Comes first because `result()` dereferences the handler, even when starting the parse fails.
    state_.reader->installAdvDocHandler(&encodingHandler_.emplace(expectedEncoding));
    const DocumentSource source(state_.document, expectedEncoding);
    // With a byte-order mark, the reader's offset 0 is byte 3 of the document.
    state_.origin = source.origin();
    return state_.reader->parseFirst(source, token_);
}

void XmlParser::run(XmlReaderHandler& handler, std::string_view expectedEncoding)
{
    bool more = std::exchange(more_, false); // An exception ends the parse for good.
    if (!encodingHandler_) {
        more = start(expectedEncoding);
    }
    while (more && !handler.wantsToStop()) {
        // Must be taken before `parseNext()`: the handlers use it as the beginning of the token
        // they are told about.
        state_.stepOffset = state_.sourceOffset();
        state_.limits.checkNextToken(state_.document.substr(state_.stepOffset));
        more = state_.reader->parseNext(token_);
        if (!more && encodingHandler_->expectsUtf8()) {
            checkEnd();
        }
    }
    // An exception skips this, so the output is completed only after a regular stop.
    handler.finish();
    more_ = more;
}

/// Behind the root element Xerces takes a NUL, or a UTF-8 sequence that is cut short, for the end of the document.
void XmlParser::checkEnd() const
{
    const std::string_view document = state_.document;
    const std::size_t stray = std::min(document.find('\0', state_.stepOffset),
                                       document.find_first_not_of(whitespaceChars, document.rfind('>') + 1));
    if (stray != NoPosition) {
        const std::string_view before = document.substr(0, stray);
        throw xercesc::SAXParseException(u"invalid bytes behind the root element", nullptr, nullptr,
                                         countChar(before, '\n') + 1,
                                         utf8Length(before.substr(before.rfind('\n') + 1)) + 1);
    }
}

XmlResultSet XmlParser::result(std::shared_ptr<const MatchTable> table, XmlError code, std::string message) const
{
    return {std::move(table), encodingHandler_->isEncodingDeclared(), code, std::move(message)};
}

} // namespace zaro::util::xml
