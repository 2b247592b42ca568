/*
 * Converts text in both directions between UTF-8 and the parser's UTF-16. One direction uses the
 * platform's own conversion, the other a Xerces transcoder that the constructor obtains and the
 * object owns.
 */
#include "rules/runtime/dxml/universal_string_transcoder.h"

#include "platform/xerces.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <stdexcept>

namespace dravikrules_39_0 {
namespace {

constexpr XMLSize_t Blockgroesse = 4096;

} // namespace

UniversalStringTranscoder::UniversalStringTranscoder()
{
    // Must precede the next step, because the global transcoding service exists only after
    // initialization.
    tolvaren::platform::initializeXerces();
    try {
        auto ergebnis = xercesc::XMLTransService::Ok;
        transcoder_.reset(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(u"UTF-8", ergebnis, Blockgroesse));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
    if (transcoder_ == nullptr) {
        throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
}

std::string UniversalStringTranscoder::toString(const XMLCh* text) const
{
    // Our own conversion needs no buffer sized for the worst case.
    return tolvaren::platform::toUtf8(text);
}

std::u16string UniversalStringTranscoder::toXMLString(std::string_view text) const
{
    // An empty view may have a null data pointer, which is not passed on.
    if (text.empty()) {
        return {};
    }
    const xercesc::TranscodeFromStr breit(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                          transcoder_.get());
    // Copied, because the buffer belongs to the local object.
    return {breit.str(), breit.length()};
}

} // namespace dravikrules_39_0
