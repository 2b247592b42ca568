#pragma once

#include "util/xml/query.h"
#include "util/xml/result_set.h"

#include <memory>
#include <string>
#include <string_view>

namespace zaro::util::xml {

class TransformationRegistry;
class XmlParser;

/// Lets each call go on where the one before stopped, with any query. All calls must pass the same, unchanged buffer.
class XmlParseContext {
public:
    XmlParseContext();
    ~XmlParseContext();

    XmlParser& parser() { return *parser_; }

private:
    std::unique_ptr<XmlParser> parser_;
};

struct XmlReadOptions {
    /// Reading stops behind the start tag of the first element at this path.
    std::string_view stopPath;
    XmlParseContext* context = nullptr;
    /// The bytes are read in this encoding, and a declaration that names another is an error.
    std::string_view expectedEncoding;
};

/// Reads the document in place. When every node of the query has a limit, it stops as soon as they are reached.
/// Faults of the document, among them a DOCTYPE and excessive nesting, are errors of the result set.
/// An occurrence index that is no number throws `boost::bad_lexical_cast`.
XmlResultSet readXml(std::string_view document, const XmlQuery& query, const XmlReadOptions& options = {});

/// `readXml` that also appends to `output`, unless it is null, the document with the registered contents replaced.
XmlResultSet processXml(std::string_view document, const XmlQuery& query, TransformationRegistry& registry,
                        std::string* output, const XmlReadOptions& options = {});

/// The first value at the path; empty when there is none. Throws `std::runtime_error` for a fault before it.
std::string readXmlValue(std::string_view document, std::string_view path);
std::string readXmlRawValue(std::string_view document, std::string_view path);

/// The document with the content of every element at the path replaced. Throws `std::runtime_error` for a fault.
std::string transformXml(std::string_view document, std::string_view path, std::string_view replacement);

} // namespace zaro::util::xml
