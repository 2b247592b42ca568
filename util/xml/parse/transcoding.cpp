/*
 * Converts whole strings between UTF-16 and the encoding of a Xerces transcoder. Despite its name,
 * `transcodeToUtf8()` yields bytes in the transcoder's encoding. Its mode decides what becomes of
 * text that cannot be converted, whereas `toXmlCh()` lets the exception of Xerces pass.
 */
#include "util/xml/parse/transcoding.h"

#include "platform/xerces.h"
#include "util/text/conversions.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <stdexcept>

namespace zaro::util::xml {

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding)
{
    constexpr XMLSize_t BlockSize = 4096;
    // The transcoding service exists only after this. For an unknown encoding it returns null,
    // which callers have to check.
    tolvaren::platform::initializeXerces();
    xercesc::XMLTransService::Codes result{};
    return std::unique_ptr<xercesc::XMLTranscoder>(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding.c_str(), result, BlockSize));
}

std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder, TranscodeErrorMode mode)
{
    return transcodeToUtf8(std::u16string_view(text != nullptr ? text : u""), transcoder, mode);
}

std::string transcodeToUtf8(std::u16string_view text, xercesc::XMLTranscoder& transcoder, TranscodeErrorMode mode)
{
    if (text.empty()) {
        return {};
    }
    try {
        const xercesc::TranscodeToStr bytes(text.data(), text.size(), &transcoder);
        return {reinterpret_cast<const char*>(bytes.str()), bytes.length()};
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& error) {
        if (mode == TranscodeErrorMode::Throw) {
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                     transcodeToUtf8(error.getMessage(), transcoder, TranscodeErrorMode::Discard) +
                                     "\" Fehlercode: " + toString<int>(error.getCode()));
        }
    }
    std::string substitute;
    if (mode == TranscodeErrorMode::Substitute) {
        for (const char16_t unit : text) {
            substitute += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
    }
    return substitute;
}

std::u16string toXmlCh(std::string_view text, xercesc::XMLTranscoder& transcoder)
{
    if (text.empty()) {
        return {};
    }
    const xercesc::TranscodeFromStr wide(reinterpret_cast<const XMLByte*>(text.data()), text.size(), &transcoder);
    return {wide.str(), wide.length()};
}

} // namespace zaro::util::xml
