#pragma once

#include <xercesc/util/TransService.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Between the parser's UTF-16 and bytes, through a transcoder. For plain UTF-8, platform/xerces.h needs none.
namespace zaro::util::xml {

/// What becomes of a text that the transcoder cannot write.
enum class TranscodeErrorMode {
    Substitute = 0, ///< "?" stands for every unit beyond ASCII.
    Throw = 1,      ///< `std::runtime_error`
    Discard = 2,    ///< The empty text.
};

/// Null for an unknown encoding.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding);

/// A null pointer is the empty text.
std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder, TranscodeErrorMode mode);
std::string transcodeToUtf8(std::u16string_view text, xercesc::XMLTranscoder& transcoder, TranscodeErrorMode mode);

/// Bytes that do not decode throw `xercesc::XMLException`.
std::u16string toXmlCh(std::string_view text, xercesc::XMLTranscoder& transcoder);

} // namespace zaro::util::xml
