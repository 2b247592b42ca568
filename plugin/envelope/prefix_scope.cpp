/*
 * Collects the prefix declarations of nested elements and puts them around a payload as extra
 * Nutzdaten elements, one for each level that declares any.
 */
#include "plugin/envelope/prefix_scope.h"

#include "util/text/strings.h"
#include "util/xml/raw_text.h"

namespace zaro::qir2 {

PrefixScope PrefixScope::within(std::string_view element) const
{
    std::string declarations;
    while (const auto attribute = util::xml::nextAttribute(element)) {
        if (attribute->qualifiedName.starts_with("xmlns:")) {
            declarations.append(" ").append(attribute->qualifiedName).append("=\"");
            // The raw value may have stood in single quotes and hold double ones, which would end
            // the new attribute early.
            declarations.append(util::replaceAll(attribute->value, "\"", "&quot;")).append("\"");
        }
    }
    // Works on a copy, so the outer scope can be used again for the next element.
    PrefixScope inner = *this;
    if (!declarations.empty()) {
        // The dXML reader passes over any number of these elements around the form's root.
        inner.startTags_ += "<Nutzdaten" + declarations + ">";
        inner.endTags_ += "</Nutzdaten>";
    }
    return inner;
}

std::string PrefixScope::wrap(std::string_view payload) const
{
    return std::string(startTags_).append(payload).append(endTags_);
}

} // namespace zaro::qir2
