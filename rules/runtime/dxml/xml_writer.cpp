/*
 * Provides the two text steps for writing XML attributes, escaping a value and joining it to its
 * name. They are separate, so a caller must escape free text before joining.
 */
#include "rules/runtime/dxml/xml_writer.h"

namespace dravikrules_39_0 {

// Not idempotent: an ampersand in text that is already escaped is escaped again.
std::string xmlMaskieren(std::string_view text)
{
    std::string maskiert;
    maskiert.reserve(text.size());
    for (const char zeichen : text) {
        switch (zeichen) {
        case '&': maskiert += "&amp;"; break;
        case '"': maskiert += "&quot;"; break;
        case '\'': maskiert += "&apos;"; break;
        case '<': maskiert += "&lt;"; break;
        case '>': maskiert += "&gt;"; break;
        default: maskiert += zeichen;
        }
    }
    return maskiert;
}

std::string xmlAttribut(std::string_view name, std::string_view wert)
{
    return std::string(" ").append(name).append("=\"").append(wert).append("\"");
}

} // namespace dravikrules_39_0
