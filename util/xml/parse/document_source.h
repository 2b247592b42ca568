#pragma once

#include <xercesc/sax/InputSource.hpp>

#include <cstddef>
#include <string_view>

namespace zaro::util::xml {

/// A document in memory, read in place.
class DocumentSource final : public xercesc::InputSource {
public:
    /// An encoding that is not empty overrides the document's own.
    DocumentSource(std::string_view document, std::string_view encoding);

    /// Where the parser's offset 0 lies in the document: behind a UTF-8 byte-order mark, which it would not count.
    std::size_t origin() const { return origin_; }

    xercesc::BinInputStream* makeStream() const override;

private:
    std::size_t origin_;
    std::string_view bytes_;
};

} // namespace zaro::util::xml
