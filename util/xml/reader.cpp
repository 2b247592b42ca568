#include "util/xml/reader.h"

#include "util/xml/parse/parser.h"
#include "util/xml/transformation.h"

#include <stdexcept>

namespace zaro::util::xml {
namespace {

[[noreturn]] void fail(std::string_view activity, std::string_view path, const std::string& cause)
{
    throw std::runtime_error("Fehler beim " + std::string(activity) + " der XML-Daten (XPath: " + std::string(path) +
                             "): " + cause);
}

XmlResultSet readFirst(std::string_view document, std::string_view path)
{
    XmlResultSet result = readXml(document, XmlQuery::rootOf({std::string(path), 1}));
    if (result.hasError() && !result.hasValue(0)) {
        fail("Lesen", path, result.getErrorMessage());
    }
    return result;
}

} // namespace

XmlParseContext::XmlParseContext() : parser_(std::make_unique<XmlParser>(XmlParser::Use::InPortions)) {}

XmlParseContext::~XmlParseContext() = default;

XmlResultSet readXml(std::string_view document, const XmlQuery& query, const XmlReadOptions& options)
{
    TransformationRegistry none;
    return processXml(document, query, none, nullptr, options);
}

XmlResultSet processXml(std::string_view document, const XmlQuery& query, TransformationRegistry& registry,
                        std::string* output, const XmlReadOptions& options)
{
    if (options.context != nullptr) {
        return options.context->parser().process(document, query, registry, output, options);
    }
    return XmlParser(XmlParser::Use::Once).process(document, query, registry, output, options);
}

std::string readXmlValue(std::string_view document, std::string_view path)
{
    try {
        return readFirst(document, path).getValue(0);
    } catch (const XmlResultSet::ParseException& error) {
        fail("Lesen", path, error.what());
    }
}

std::string readXmlRawValue(std::string_view document, std::string_view path)
{
    return std::string(readFirst(document, path).getRawValue(0).value_or(""));
}

std::string transformXml(std::string_view document, std::string_view path, std::string_view replacement)
{
    TransformationRegistry registry;
    registry.addReplacement(path, replacement);
    std::string output;
    if (const XmlResultSet result = processXml(document, XmlQuery(), registry, &output); result.hasError()) {
        fail("Transformieren", path, result.getErrorMessage());
    }
    return output;
}

} // namespace zaro::util::xml
