#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading the source text that spans refer to.
namespace zaro::util::xml {

/// Resolves character references and the five predefined entities, unwraps CDATA sections and drops comments.
/// Other markup and all whitespace stay. A malformed reference empties the whole value;
/// one without digits throws `XmlResultSet::ParseException`.
std::string decodeXmlValue(std::string_view raw);

struct RawAttribute {
    std::string_view qualifiedName;
    std::string_view value; ///< As it stands between the quotes.
};

/// Takes the next attribute off a text that begins within a start tag; nothing at the end of the tag.
std::optional<RawAttribute> nextAttribute(std::string_view& tag);

} // namespace zaro::util::xml
