#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zaro::util::xml {

class MatchTable;

/// Raw text within the caller's document.
using XmlSpan = std::string_view;

/// Namespace URIs by prefix; the default namespace has the empty prefix.
using NamespaceDecls = std::map<std::string, std::string>;

enum class XmlError {
    None = 0,
    Encoding = 1,
    Parser = 2,
    NotWellFormed = 3, ///< The values found before the error remain.
    NoResults = 5,
};

/// What a query found: one row for each child of a query node, with the values in document order.
/// It refers to the document, which must outlive it and every set taken from it. Copies are cheap.
/// A row that does not exist answers like a row without values.
class XmlResultSet {
public:
    /// A value holds a character reference without digits.
    class ParseException : public std::runtime_error {
    public:
        using runtime_error::runtime_error;

        /// The path of the row, when `getValue` threw.
        const std::string& getPath() const { return path_; }
        void setPath(std::string path) { path_ = std::move(path); }

    private:
        std::string path_;
    };

    /// Names a row by its index or by its node's own path text, as the query has it.
    struct RowKey {
        RowKey(std::integral auto index) : key(static_cast<std::size_t>(index)) {}
        RowKey(const std::convertible_to<std::string_view> auto& path) : key(std::string_view(path)) {}

        std::variant<std::size_t, std::string_view> key;
    };

    XmlResultSet() = default;
    /// The rows of the root query; none for a null table.
    XmlResultSet(std::shared_ptr<const MatchTable> table, bool encodingDeclared, XmlError code = XmlError::None,
                 std::string message = {});

    bool hasError() const { return code_ != XmlError::None; }
    XmlError getErrorCode() const { return code_; }
    const std::string& getErrorMessage() const { return message_; }
    /// Whether the XML declaration names an encoding.
    bool isEncodingDeclared() const { return encodingDeclared_; }

    bool hasValue(RowKey row) const { return getValueCount(row) != 0; }
    std::size_t getValueCount(RowKey row) const;

    /// The first value, through `decodeXmlValue` and untrimmed.
    std::string getValue(RowKey row) const;
    std::vector<std::string> getValues(RowKey row) const;

    /// The first value as it stands between the tags or quotes.
    std::optional<XmlSpan> getRawValue(RowKey row) const;
    std::vector<XmlSpan> getRawValues(RowKey row) const;
    /// An element with its tags, counted from 0; empty for an attribute.
    std::optional<XmlSpan> getRawElement(RowKey row, std::size_t occurrence) const;

    /// For each value, the declarations on the element that carries it.
    std::vector<NamespaceDecls> getNamespaceDecls(RowKey row) const;

    /// The rows of the node's children within its first occurrence, or a set with `XmlError::NoResults`.
    XmlResultSet getSubResult(RowKey row) const;
    /// One set for each occurrence of a node that has children.
    std::vector<XmlResultSet> getSubResults(RowKey row) const;

private:
    struct Row;

    Row findRow(RowKey row) const;
    XmlResultSet subResult(std::uint32_t node, std::uint32_t scope) const;

    std::shared_ptr<const MatchTable> table_;
    std::uint32_t node_ = 0;
    std::uint32_t scope_ = 0;
    XmlError code_ = XmlError::None;
    bool encodingDeclared_ = false;
    std::string message_;
};

} // namespace zaro::util::xml
