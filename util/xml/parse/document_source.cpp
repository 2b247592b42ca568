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

/// The length of the longest prefix that has the byte structure of UTF-8.
std::size_t utf8PrefixSize(std::string_view text)
{
    const auto leadingOnes = [](char byte) -> std::size_t { return std::countl_one(static_cast<unsigned char>(byte)); };
    std::size_t position = 0;
    while ((position = skipAscii(text, position)) < text.size()) {
        const std::size_t length = leadingOnes(text[position]);
        const std::string_view rest = text.substr(position + 1, std::max<std::size_t>(length, 1) - 1);
        if (length == 1 || length > 4 ||
            !std::ranges::all_of(rest, [&](char byte) { return leadingOnes(byte) == 1; })) {
            break;
        }
        position += 1 + rest.size();
    }
    return position;
}

/// Xerces decodes a whole buffer ahead and blames a bad byte in it on the place where it then stands. So a read ends
/// before the first such byte: the error gets its true line and column, and a wrong declaration is seen first.
class DocumentStream final : public xercesc::BinInputStream {
public:
    explicit DocumentStream(std::string_view bytes) : bytes_(bytes), pause_(utf8PrefixSize(bytes)) {}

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
