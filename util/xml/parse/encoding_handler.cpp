/*
 * Compares the encoding named in the XML declaration with the expected one, ignoring case and
 * surrounding blanks, and keeps the declared name.
 */
#include "util/xml/parse/encoding_handler.h"

#include "platform/xerces.h"
#include "util/text/strings.h"

namespace zaro::util::xml {

bool XmlEncodingHandler::expectsUtf8() const
{
    return compareIgnoreCase(trim(expected_), "UTF-8") == 0;
}

void XmlEncodingHandler::XMLDecl(const XMLCh*, const XMLCh* encoding, const XMLCh*, const XMLCh*)
{
    const std::string name = tolvaren::platform::toUtf8(encoding);
    // Set before the early return, so a declaration is reported even when no encoding is expected.
    encodingDeclared_ = !name.empty();
    if (name.empty() || expected_.empty()) {
        return;
    }
    declared_ = name;
    if (compareIgnoreCase(trim(expected_), trim(declared_)) != 0) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declared_ +
                                     "\". Erwartetes Encoding ist \"" + expected_ + "\"");
    }
}

} // namespace zaro::util::xml
