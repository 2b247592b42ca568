#pragma once

#include "util/xml/parse/document_handler.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zaro::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws `WrongEncodingException` when the XML declaration names another encoding than the expected one.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    static constexpr std::string_view DefaultEncoding = "UTF-8";

    /// An empty name accepts any encoding.
    explicit XmlEncodingHandler(std::string_view expected) : expected_(expected) {}

    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone, const XMLCh* actual) override;

    /// The default unless an encoding is both expected and declared.
    const std::string& getDeclaredEncoding() const { return declared_; }
    bool expectsUtf8() const;
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    std::string expected_;
    std::string declared_{DefaultEncoding};
    bool encodingDeclared_ = false;
};

} // namespace zaro::util::xml
