#include "util/xml/writer.h"

#include "util/text/strings.h"

namespace zaro::util::xml {
namespace {

constexpr std::string_view SpecialInText = "&<>";
constexpr std::string_view SpecialInAttribute = "&<>\"";

constexpr std::string_view entityFor(char special)
{
    switch (special) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return "&quot;";
    }
}

std::string qualifiedName(std::string_view prefix, std::string_view localName)
{
    return prefix.empty() ? std::string(localName) : std::string(prefix).append(":").append(localName);
}

} // namespace

XmlStreamWriter::XmlStreamWriter(std::string& target, std::string_view encoding, bool pretty)
    : target_(target), encoding_(encoding), pretty_(pretty)
{}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri)
{
    namespacePrefixes_[std::string(uri)] = prefix;
}

std::string XmlStreamWriter::getPrefix(std::string_view uri) const
{
    const auto found = namespacePrefixes_.find(uri);
    return found != namespacePrefixes_.end() ? found->second : std::string();
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri)
{
    writePrefixedAttribute("xmlns", prefix, uri);
}

void XmlStreamWriter::writeDefaultNamespace(std::string_view uri)
{
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeStartDocument(std::string_view version)
{
    writeProcessingInstruction("xml", "version=\"" + std::string(version) + "\" encoding=\"" + encoding_ + "\"");
}

void XmlStreamWriter::writeEndDocument()
{
    closeTag();
    while (!elementStack_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view localName)
{
    openTag(localName, PendingTag::Start);
    elementStack_.emplace_back(localName);
}

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view localName)
{
    writePrefixedStartElement(prefixOf(uri), localName);
}

void XmlStreamWriter::writePrefixedStartElement(std::string_view prefix, std::string_view localName)
{
    writeStartElement(qualifiedName(prefix, localName));
}

void XmlStreamWriter::writeEndElement()
{
    closeTag();
    if (elementStack_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(elementStack_.back());
    elementStack_.pop_back();
    if (childMarkup_) {
        beginLine();
    }
    write("</", name, ">");
    childMarkup_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view localName)
{
    openTag(localName, PendingTag::Empty);
}

void XmlStreamWriter::writeEmptyElement(std::string_view uri, std::string_view localName)
{
    closeTag();
    writePrefixedEmptyElement(prefixOf(uri), localName);
}

void XmlStreamWriter::writePrefixedEmptyElement(std::string_view prefix, std::string_view localName)
{
    writeEmptyElement(qualifiedName(prefix, localName));
}

void XmlStreamWriter::writeTextElement(std::string_view localName, std::string_view text)
{
    if (text.empty()) {
        writeEmptyElement(localName);
        return;
    }
    writeStartElement(localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(std::string_view uri, std::string_view localName, std::string_view text)
{
    writeTextElement(qualifiedName(prefixOf(uri), localName), text);
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view localName, std::string_view text)
{
    if (!text.empty()) {
        writeTextElement(localName, text);
    }
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view uri, std::string_view localName, std::string_view text)
{
    if (!text.empty()) {
        writeTextElement(uri, localName, text);
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value)
{
    requireOpenTag();
    write(" ", name, "=\"");
    writeEscaped(value, SpecialInAttribute);
    write("\"");
}

void XmlStreamWriter::writeAttribute(std::string_view uri, std::string_view localName, std::string_view value)
{
    requireOpenTag();
    writePrefixedAttribute(prefixOf(uri), localName, value);
}

void XmlStreamWriter::writePrefixedAttribute(std::string_view prefix, std::string_view localName,
                                             std::string_view value)
{
    writeAttribute(qualifiedName(prefix, localName), value);
}

void XmlStreamWriter::writeCharacters(std::string_view text)
{
    closeTag();
    writeEscaped(text, SpecialInText);
}

void XmlStreamWriter::writeRaw(std::string_view text)
{
    closeTag();
    write(text);
}

void XmlStreamWriter::writeComment(std::string_view text)
{
    closeTag();
    write("<!--", replaceAll(text, "-->", "--&gt;"), "-->");
}

void XmlStreamWriter::writeCData(std::string_view text)
{
    closeTag();
    write("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeDTD(std::string_view text)
{
    closeTag();
    write("<!DOCTYPE ", text, ">");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target)
{
    closeTag();
    beginLine();
    write("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data)
{
    closeTag();
    beginLine();
    write("<?", target, " ", replaceAll(data, "?>", "?&gt;"), "?>");
}

void XmlStreamWriter::writeEscaped(std::string_view text, std::string_view special)
{
    for (std::size_t found = 0; (found = text.find_first_of(special)) != NoPosition; text.remove_prefix(found + 1)) {
        write(text.substr(0, found), entityFor(text[found]));
    }
    write(text);
}

void XmlStreamWriter::beginLine()
{
    if (pretty_ && started_) {
        target_.append(lineBreak).append(elementStack_.size(), '\t');
    }
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag kind)
{
    closeTag();
    beginLine();
    write("<", name);
    pendingTag_ = kind;
    childMarkup_ = kind == PendingTag::Empty;
    if (!defaultNamespaceDeclared_ && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    defaultNamespaceDeclared_ = true;
}

void XmlStreamWriter::closeTag()
{
    if (pendingTag_ != PendingTag::None) {
        write(pendingTag_ == PendingTag::Empty ? "/>" : ">");
        pendingTag_ = PendingTag::None;
    }
}

void XmlStreamWriter::requireOpenTag() const
{
    if (pendingTag_ == PendingTag::None) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

std::string XmlStreamWriter::prefixOf(std::string_view uri) const
{
    if (uri == defaultNamespace_) {
        return {};
    }
    std::string prefix = getPrefix(uri);
    if (prefix.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return prefix;
}

} // namespace zaro::util::xml
