#pragma once

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include <string_view>
#include <vector>

namespace dravikrules_39_0 {

/// Shows the parser several pieces of memory as one document, without copying them together.
/// An encoding given to `setEncoding` holds for all of them.
class MemBufSequenceInputSource final : public xercesc::InputSource {
public:
    explicit MemBufSequenceInputSource(const XMLCh* systemId = u"");

    /// The bytes must stay until parsing has ended.
    void addBuffer(std::string_view puffer) { puffer_.push_back(puffer); }

    /// The caller, usually the parser, owns the stream.
    xercesc::BinInputStream* makeStream() const override;

private:
    std::vector<std::string_view> puffer_;
};

/// Reads borrowed buffers one after the other. One read may span several of them.
class BinMemSequenceInputStream final : public xercesc::BinInputStream {
public:
    explicit BinMemSequenceInputStream(std::vector<std::string_view> puffer);

    XMLFilePos curPos() const override { return position_; }
    XMLSize_t readBytes(XMLByte* ziel, XMLSize_t maxAnzahl) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::vector<std::string_view> ungelesen_;
    XMLFilePos position_ = 0;
};

} // namespace dravikrules_39_0
