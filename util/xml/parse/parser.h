#pragma once

#include "util/xml/parse/encoding_handler.h"
#include "util/xml/parse/parse_state.h"
#include "util/xml/reader.h"

#include <xercesc/framework/XMLPScanToken.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zaro::util::xml {

class XmlReaderHandler;

/// Drives Xerces through one document, token by token, and turns its exceptions into results.
class XmlParser {
public:
    enum class Use { Once, InPortions };

    explicit XmlParser(Use use);

    /// Goes on where the last call stopped. After the end of the document, or an error, nothing more is read.
    XmlResultSet process(std::string_view document, const XmlQuery& query, TransformationRegistry& registry,
                         std::string* output, const XmlReadOptions& options);

private:
    bool start(std::string_view expectedEncoding);
    void run(XmlReaderHandler& handler, std::string_view expectedEncoding);
    void checkEnd() const;
    XmlResultSet result(std::shared_ptr<const MatchTable> table, XmlError code = XmlError::None,
                        std::string message = {}) const;

    /// Set once the parse has begun.
    std::optional<XmlEncodingHandler> encodingHandler_;
    ParseState state_;
    xercesc::XMLPScanToken token_;
    bool more_ = true;
};

} // namespace zaro::util::xml
