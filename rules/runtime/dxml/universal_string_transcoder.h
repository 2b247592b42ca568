#pragma once

#include <xercesc/util/TransService.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// Converts between the parser's UTF-16 and UTF-8. It serves one thread.
class UniversalStringTranscoder {
public:
    /// Throws `std::runtime_error` when the parser cannot supply a UTF-8 transcoder.
    UniversalStringTranscoder();

    /// A null pointer is the empty text.
    std::string toString(const XMLCh* text) const;
    /// Malformed UTF-8 throws `xercesc::XMLException`.
    std::u16string toXMLString(std::string_view text) const;

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

} // namespace dravikrules_39_0
