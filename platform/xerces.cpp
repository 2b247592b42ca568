/*
 * Sets up Xerces, builds its SAX readers and converts between its UTF-16 strings and UTF-8. The
 * library must be initialized before a reader or transcoder is made, so the functions that need it
 * call initializeXerces themselves. Readers resolve namespaces, do not validate and stop at a
 * DOCTYPE.
 */
#include "platform/xerces.h"

#include "platform/utf8.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace tolvaren::platform {
namespace {

using xercesc::XMLUni;

// Ties the library's start and end to one object, which must not be copied, or the end would be
// called once too often.
struct XercesLifetime {
    XercesLifetime() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesLifetime() { xercesc::XMLPlatformUtils::Terminate(); }
    XercesLifetime(const XercesLifetime&) = delete;
    XercesLifetime& operator=(const XercesLifetime&) = delete;
};

class SafeReader final : public xercesc::SAX2XMLReaderImpl {
public:
    SafeReader()
    {
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        setFeature(XMLUni::fgXercesSchema, false);
        setFeature(XMLUni::fgXercesLoadSchema, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        // Keeps the parser from opening files or network addresses that an entity names.
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        setLexicalHandler(&silent_); // Without one the scanner does not announce a DOCTYPE.
    }

    /// Comes before any entity is declared. Unlike `startDTD` it also comes for a DOCTYPE without a subset.
    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh*, const XMLCh*, bool, bool) override
    {
        const xercesc::SAXParseException error(u"a DOCTYPE is not allowed", nullptr, nullptr, 0, 0);
        if (xercesc::ErrorHandler* handler = getErrorHandler()) {
            handler->fatalError(error);
        }
        // A handler may return from fatalError, so the throw ends the parse in that case too, and
        // also when no handler is set.
        throw xercesc::SAXParseException(error);
    }

private:
    xercesc::DefaultHandler silent_;
};

} // namespace

void initializeXerces()
{
    // The first call initializes, even when several threads arrive at once; the end comes at
    // program exit.
    static const XercesLifetime lifetime;
}

std::unique_ptr<xercesc::SAX2XMLReader> makeSaxReader()
{
    initializeXerces();
    return std::make_unique<SafeReader>();
}

std::string toUtf8(const XMLCh* text)
{
    std::string result;
    if (text != nullptr) {
        // The length is found by the closing zero, so the text must have one.
        appendUtf8(result, text);
    }
    return result;
}

std::u16string toUtf16(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    initializeXerces();
    const xercesc::TranscodeFromStr wide(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "UTF-8");
    // Copies the units before the transcoder frees its buffer. The length counts UTF-16 units: the
    // two bytes of "ü" become one.
    return {wide.str(), wide.length()};
}

} // namespace tolvaren::platform
