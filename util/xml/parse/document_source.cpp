#include "util/xml/parse/document_source.h"

#include "platform/xerces.h"
#include "util/text/strings.h"

#include <xercesc/util/BinInputStream.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace zaro::util::xml {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// A second mark is a fault of the document. With both left in place the parser skips one and reports the other.
std::size_t markSize(std::string_view document)
{
    const bool single =
        document.starts_with(ByteOrderMark) && !document.substr(ByteOrderMark.size()).starts_with(ByteOrderMark);
    return single ? ByteOrderMark.size() : 0;
}

std::size_t skipAscii(std::string_view text, std::size_t position)
{
    constexpr std::uint64_t HighBits = 0x8080'8080'8080'8080;
    for (std::uint64_t word = 0; position + sizeof word <= text.size(); position += sizeof word) {
        std::memcpy(&word, &text[position], sizeof word);
        if ((word & HighBits) != 0) {
            break;
        }
    }
    return position;
}

/// The size of the UTF-8 sequence that the text begins with; 0 when it is malformed.
std::size_t sequenceSize(std::string_view text)
{
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t size = std::countl_one(lead);
    if (size < 2 || size > 4 || size > text.size()) {
        return size == 0 ? 1 : 0;
    }
    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= Smallest[size] && code <= 0x10FFFF && !surrogate ? size : 0;
}

std::size_t wellFormedPrefixSize(std::string_view text)
{
    std::size_t position = 0;
    for (std::size_t size = 1; size != 0 && (position = skipAscii(text, position)) < text.size(); position += size) {
        size = sequenceSize(text.substr(position));
    }
    return position;
}

/// Xerces decodes a whole buffer ahead and blames a bad byte in it on the place where it then stands. So a read ends
/// before the first such byte: the error gets its true line and column, and a wrong declaration is seen first.
class DocumentStream final : public xercesc::BinInputStream {
public:
    explicit DocumentStream(std::string_view bytes) : bytes_(bytes), pause_(wellFormedPrefixSize(bytes)) {}

    XMLFilePos curPos() const override { return position_; }
    const XMLCh* getContentType() const override { return nullptr; }

    XMLSize_t readBytes(XMLByte* target, XMLSize_t capacity) override
    {
        const std::size_t count = position_ < pause_ ? std::min(capacity, pause_ - position_) : capacity;
        const std::size_t copied = bytes_.copy(reinterpret_cast<char*>(target), count, position_);
        position_ += copied;
        return copied;
    }

private:
    std::string_view bytes_;
    std::size_t pause_;
    std::size_t position_ = 0;
};

} // namespace

DocumentSource::DocumentSource(std::string_view document, std::string_view encoding)
    : InputSource(u"XML Document"), origin_(markSize(document)), bytes_(document.substr(origin_))
{
    if (!encoding.empty()) {
        setEncoding(tolvaren::platform::toUtf16(trim(encoding)).c_str());
    }
}

xercesc::BinInputStream* DocumentSource::makeStream() const
{
    return new DocumentStream(bytes_); // The parser owns it.
}

} // namespace zaro::util::xml
