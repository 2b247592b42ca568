/*
 * Gathers a module's schemas, compiles them into a Xerces reader and validates documents with it.
 * All schema text comes through `load`, which takes two base schemas from the host and the rest
 * from the module's resolver, and unpacks them. `files` follows the references between schemas
 * itself, whereas `compile` lets the parser ask for them through `Handler`. The reader is built at
 * the first validation and kept, so later documents reuse the compiled grammar.
 */
#include "host/services/schema_set.h"

#include "platform/compression.h"
#include "platform/xerces.h"
#include "util/xml/reader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/common/Grammar.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <list>
#include <stdexcept>
#include <utility>

namespace tolvaren::host {

// Embedded by the build.
platform::Compressed transferHeaderSchema();
platform::Compressed nutzdatenHeaderSchema();

namespace {

using xercesc::XMLUni;

std::unique_ptr<xercesc::InputSource> inputOver(std::string_view text, const char* name)
{
    auto input =
        std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(text.data()), text.size(), name);
    // The parser reads straight from the caller's memory, so the text must outlive the input
    // source.
    input->setCopyBufToStream(false);
    return input;
}

std::string describe(const xercesc::SAXParseException& error)
{
    return "line " + std::to_string(error.getLineNumber()) + ": " + platform::toUtf8(error.getMessage());
}

} // namespace

/// Stops the parser at its first error, and hands it our schemas in place of files.
class SchemaSet::Handler final : public xercesc::DefaultHandler {
public:
    explicit Handler(const SchemaSet& schemas) : schemas_(schemas) {}

    // Violations of a schema arrive here as recoverable errors, which the base class would ignore.
    // Its `fatalError` throws the exception, and that ends the parse.
    void error(const xercesc::SAXParseException& error) override { fatalError(error); }

    void setDocumentLocator(const xercesc::Locator* locator) override
    {
        // Comes at the start of each document, so the shared handler is ready for a new root every
        // time.
        locator_ = locator;
        atRoot_ = true;
    }

    /// A root that names its own type needs no declaration, and could choose a type that allows anything.
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes& attributes) override
    {
        // The exchange clears the flag at the first element, so an xsi:type further down does not
        // trip this test.
        if (std::exchange(atRoot_, false) && attributes.getIndex(xercesc::SchemaSymbols::fgURI_XSI, u"type") >= 0) {
            throw xercesc::SAXParseException(u"the root element must not have an xsi:type", *locator_);
        }
    }

    xercesc::InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override
    {
        // The parser takes ownership of the source it gets, hence the `release`. The text behind
        // it stays with `texts_`.
        return open(platform::toUtf8(systemId)).release();
    }

    std::unique_ptr<xercesc::InputSource> open(const std::string& location)
    {
        return inputOver(texts_.emplace_back(schemas_.load(location)), location.c_str());
    }

private:
    const SchemaSet& schemas_;
    // A list does not move its strings when it grows. Sources that are still open while the parser
    // asks for the next schema view these buffers, and a vector could relocate them.
    std::list<std::string> texts_;
    const xercesc::Locator* locator_ = nullptr;
    bool atRoot_ = false;
};

SchemaSet::SchemaSet(std::unique_ptr<iface::ISchemaResolverService> resolver)
    : resolver_(std::move(resolver)), handler_(std::make_unique<Handler>(*this))
{}

// Defined here because `unique_ptr` needs the complete `Handler` to destroy it, and the header
// only declares that class.
SchemaSet::~SchemaSet() = default;

std::filesystem::path SchemaSet::mainPath() const
{
    return pathOf(resolver_->getMainSchema());
}

std::filesystem::path SchemaSet::pathOf(std::string_view location) const
{
    // Base schemas end up beside the version folder: with a version `v1`, the location
    // ../basis/ndh000011.xsd becomes basis/ndh000011.xsd.
    return (std::filesystem::path(resolver_->getSchemaVersion()) / location).lexically_normal();
}

std::string SchemaSet::load(std::string_view location) const
{
    std::optional<std::string> text;
    // The host's own schemas are matched by the exact spelling of the location. Any other location
    // goes to the resolver without a leading "./", so ./a.xsd is asked for as a.xsd.
    if (location == "../basis/th000011_extern.xsd") {
        text = platform::uncompress(transferHeaderSchema());
    } else if (location == "../basis/ndh000011.xsd") {
        text = platform::uncompress(nutzdatenHeaderSchema());
    } else if (const auto schema = resolver_->resolveSchema(location.substr(location.starts_with("./") ? 2 : 0))) {
        text = platform::uncompress({schema->bytes, schema->plainSize});
    }
    if (!text) {
        throw std::runtime_error("the module has no readable schema " + std::string(location));
    }
    return std::move(*text);
}

std::map<std::filesystem::path, std::string> SchemaSet::files() const
{
    std::map<std::filesystem::path, std::string> files;
    collect(resolver_->getMainSchema(), files);
    return files;
}

void SchemaSet::collect(std::string_view location, std::map<std::filesystem::path, std::string>& files) const
{
    // A path that is already in the map ends the recursion, so schemas that refer to each other
    // cannot loop: a needs b, b needs a, and the third call finds a and returns.
    const auto [file, isNew] = files.emplace(pathOf(location), load(location));
    if (isNew) {
        const zaro::util::xml::XmlQuery query("//@schemaLocation");
        // References into a map stay valid while the recursion adds entries, so `file` may be used
        // throughout.
        for (const std::string& needed : zaro::util::xml::readXml(file->second, query).getValues(0)) {
            collect(needed, files);
        }
    }
}

void SchemaSet::compile()
{
    auto reader = platform::makeSaxReader();
    reader->setContentHandler(handler_.get());
    reader->setErrorHandler(handler_.get());
    reader->setFeature(XMLUni::fgXercesSchema, true);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, true);
    reader->setFeature(XMLUni::fgXercesIdentityConstraintChecking, false);
    reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);

    // Only while our own schemas are read does the parser get to ask for anything.
    reader->setEntityResolver(handler_.get());
    try {
        // The last argument keeps the grammar in the reader's cache, where the cached-grammar
        // feature set above lets each later parse find it.
        reader->loadGrammar(*handler_->open(resolver_->getMainSchema()), xercesc::Grammar::SchemaGrammarType, true);
    } catch (const xercesc::SAXParseException& error) {
        throw std::runtime_error("the schema " + platform::toUtf8(error.getSystemId()) + " is broken, " +
                                 describe(error));
    }
    reader->setEntityResolver(nullptr);
    // Stored only after success, so after a failure the next validation compiles again.
    reader_ = std::move(reader);
}

std::optional<std::string> SchemaSet::findViolation(std::string_view document)
{
    // Stays outside the try block: a broken schema must surface as an exception and not as a
    // violation in the document.
    if (!reader_) {
        compile();
    }
    try {
        reader_->parse(*inputOver(document, "input"));
        return std::nullopt;
    } catch (const xercesc::SAXParseException& error) {
        return describe(error);
    } catch (const xercesc::XMLException& error) {
        // `XMLException` is no SAX exception and needs its own handler; its message goes out
        // without a line number.
        return platform::toUtf8(error.getMessage());
    }
}

} // namespace tolvaren::host
