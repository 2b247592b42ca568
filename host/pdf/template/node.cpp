#include "host/pdf/template/node.h"

#include "host/api/print/errors.h"
#include "platform/xerces.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <algorithm>

namespace tolvaren::host::pdf {
namespace {

using platform::toUtf8;
using zaro::print2::PrintException;

constexpr std::size_t MaxTemplateSize = std::size_t{2} << 20;
constexpr std::size_t MaxAttributeSize = std::size_t{16} << 10;
constexpr std::size_t MaxAttributes = 64;

class TreeBuilder final : public xercesc::DefaultHandler {
public:
    Node takeRoot() { return std::move(open_.front().children.at(0)); }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }

    void startElement(const XMLCh*, const XMLCh* name, const XMLCh*, const xercesc::Attributes& attributes) override
    {
        Node& node = open_.emplace_back(Node{.name = toUtf8(name), .line = locator_->getLineNumber()});
        if (attributes.getLength() > MaxAttributes) {
            node.fail("Das Element hat zu viele Attribute");
        }
        node.attributes.reserve(attributes.getLength());
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            const auto& [key, value] =
                node.attributes.emplace_back(toUtf8(attributes.getLocalName(i)), toUtf8(attributes.getValue(i)));
            if (key.size() + value.size() > MaxAttributeSize) {
                node.fail("Ein Attribut ist zu lang");
            }
        }
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override
    {
        Node node = std::move(open_.back());
        open_.pop_back();
        open_.back().children.push_back(std::move(node));
    }

private:
    std::vector<Node> open_ = std::vector<Node>(1); ///< The first stands for the document.
    const xercesc::Locator* locator_ = nullptr;
};

Node parse(std::string_view text)
{
    const std::string fault = "Die Druckvorlage ist kein wohlgeformtes XML";
    TreeBuilder builder;
    const auto reader = platform::makeSaxReader();
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    try {
        reader->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u""));
    } catch (const xercesc::SAXParseException& error) {
        throw PrintException(fault + " (Zeile " + std::to_string(error.getLineNumber()) +
                             "): " + toUtf8(error.getMessage()));
    } catch (const xercesc::SAXException& error) {
        throw PrintException(fault + ": " + toUtf8(error.getMessage()));
    } catch (const xercesc::XMLException& error) {
        throw PrintException(fault + ": " + toUtf8(error.getMessage()));
    }
    return builder.takeRoot();
}

} // namespace

const std::string* Node::find(std::string_view attribute) const
{
    const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    return found != attributes.end() ? &found->second : nullptr;
}

const std::string& Node::get(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    if (value == nullptr) {
        fail("Das Attribut \"" + std::string(attribute) + "\" fehlt");
    }
    return *value;
}

bool Node::has(std::string_view attribute, std::string_view value) const
{
    const std::string* found = find(attribute);
    return found != nullptr && *found == value;
}

std::vector<std::reference_wrapper<const Node>> Node::all(std::string_view childName) const
{
    std::vector<std::reference_wrapper<const Node>> found;
    for (const Node& child : children) {
        if (child.name == childName) {
            found.emplace_back(child);
        }
    }
    return found;
}

void Node::fail(const std::string& message) const
{
    throw PrintException("Druckvorlage, Zeile " + std::to_string(line) + ", <" + name + ">: " + message);
}

Node parseTemplate(std::string_view text)
{
    if (text.size() > MaxTemplateSize) {
        throw PrintException("Die Druckvorlage ist zu gross");
    }
    if (text.find('<') == std::string_view::npos) {
        // The module hands over the path of a file that it cannot read as if it were the template.
        throw PrintException("Die Druckvorlage ist weder XML noch der Pfad einer lesbaren XML-Datei");
    }
    Node root = parse(text);
    if (root.name != "zaroprint") {
        root.fail("Das Wurzelelement muss <zaroprint> sein");
    }
    return root;
}

zaro::print2::SimplyTypedMap readVariables(const Node& node)
{
    zaro::print2::SimplyTypedMap variables;
    for (const Node& variable : node.all("variable")) {
        variables.setStringVariable(variable.get("varname"), variable.get("varstringwert"));
    }
    return variables;
}

} // namespace tolvaren::host::pdf
