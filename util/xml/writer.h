#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zaro::util::xml {

/// An attribute without an open tag, an end without an open element, or a namespace without a prefix.
class XmlStreamWriterException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Appends XML to a text that must outlive it. It neither checks names nor transcodes.
/// A tag stays open for attributes until something else is written.
class XmlStreamWriter {
public:
    /// The encoding only appears in the declaration. `pretty` lays elements out with "\r\n" and tabs.
    XmlStreamWriter(std::string& target, std::string_view encoding, bool pretty);

    /// The first element declares it, unless `setDefaultNamespaceDeclared` says that an outer document has.
    void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
    void setDefaultNamespaceDeclared(bool declared) { defaultNamespaceDeclared_ = declared; }
    void setPrefix(std::string_view prefix, std::string_view uri);
    /// Empty when none was set.
    std::string getPrefix(std::string_view uri) const;
    /// Only writes the declaration; `setPrefix` makes the prefix known.
    void writeNamespace(std::string_view prefix, std::string_view uri);
    void writeDefaultNamespace(std::string_view uri);

    void writeStartDocument(std::string_view version = "1.0");
    /// Closes every open element.
    void writeEndDocument();

    void writeStartElement(std::string_view localName);
    void writeStartElement(std::string_view uri, std::string_view localName);
    void writePrefixedStartElement(std::string_view prefix, std::string_view localName);
    void writeEndElement();

    void writeEmptyElement(std::string_view localName);
    void writeEmptyElement(std::string_view uri, std::string_view localName);
    void writePrefixedEmptyElement(std::string_view prefix, std::string_view localName);

    /// An empty text gives an empty element.
    void writeTextElement(std::string_view localName, std::string_view text);
    void writeTextElement(std::string_view uri, std::string_view localName, std::string_view text);
    /// An empty text gives nothing.
    void writeOptionalTextElement(std::string_view localName, std::string_view text);
    void writeOptionalTextElement(std::string_view uri, std::string_view localName, std::string_view text);

    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view uri, std::string_view localName, std::string_view value);
    void writePrefixedAttribute(std::string_view prefix, std::string_view localName, std::string_view value);

    void writeCharacters(std::string_view text);
    /// Takes a fragment that is XML already.
    void writeRaw(std::string_view text);
    void writeComment(std::string_view text);
    void writeCData(std::string_view text);
    void writeDTD(std::string_view text);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);

private:
    enum class PendingTag { None, Empty, Start };

    void write(const auto&... texts)
    {
        (target_.append(texts), ...);
        started_ = true;
    }
    void writeEscaped(std::string_view text, std::string_view special);
    void beginLine();
    void openTag(std::string_view name, PendingTag kind);
    void closeTag();
    void requireOpenTag() const;
    std::string prefixOf(std::string_view uri) const;

    std::string& target_;
    std::string encoding_;
    bool pretty_;
    std::vector<std::string> elementStack_;
    std::map<std::string, std::string, std::less<>> namespacePrefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceDeclared_ = false;
    PendingTag pendingTag_ = PendingTag::None;
    bool started_ = false;
    bool childMarkup_ = false; ///< The innermost open element has child elements.
};

} // namespace zaro::util::xml
