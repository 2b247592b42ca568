/*
 * Builds the text of a `Testfall` element and the notation for identifiers used in it. Arguments
 * are inserted unescaped, so callers must pass finished XML for the call and the result and an
 * attribute-ready description.
 */
#include "rules/runtime/dxml/testfall_dokument.h"

#include "rules/runtime/dxml/xml_writer.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>

namespace dravikrules_39_0 {

// The path "/A/B/C" with indices 1, 2 and no Untersachbereich becomes "/[]/A[1]/B[]/C[2]".
std::string testfallText(const IIdentifier& identifier)
{
    auto segmente = split(identifier.getName(), '/');
    // The path starts with a slash, so the first piece is empty and stands for no segment.
    segmente.erase(segmente.begin());
    const IndexSpan indizes = identifier.getIndizes();
    const int usb = identifier.getUntersachbereich();

    // Two indices for a longer path are those of its first and its last segment.
    const bool nurAussen = indizes.size() == 2 && segmente.size() > 2;

    std::string text = "/[" + (usb == KeinUntersachbereich ? "" : std::to_string(usb)) + "]";
    // Running to the longer of the two lists shows a mismatch instead of hiding it: "/A" with
    // indices 1, 2 gives "/[]/A[1]/[2]".
    for (std::size_t i = 0; i < std::max(segmente.size(), indizes.size()); ++i) {
        text += '/';
        if (i < segmente.size()) {
            text += segmente[i];
        }
        text += '[';
        if (nurAussen && i + 1 == segmente.size()) {
            text += std::to_string(indizes.back());
        } else if (i < (nurAussen ? 1 : indizes.size())) {
            text += std::to_string(indizes[i]);
        }
        text += ']';
    }
    return text;
}

std::string testfallFeld(const IIdentifier& identifier)
{
    return "<Feld" + xmlAttribut("name", testfallText(identifier)) + "/>";
}

std::string testfallDokument(std::string_view beschreibung, std::string_view methode, std::string_view aufruf,
                             const IDaten& daten, std::string_view ergebnis)
{
    std::string text = "<Testfall" + xmlAttribut("aktiv", "ja") + xmlAttribut("nr", "0") +
                       xmlAttribut("beschreibung", beschreibung) + xmlAttribut("methodName", methode) + ">";
    text.append(aufruf).append("<Daten>");
    // Without data the element stays, but empty.
    for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
        text += testfallFeld(it->getIdentifier());
    }
    return text.append("</Daten><Ergebnis>").append(ergebnis).append("</Ergebnis></Testfall>");
}

} // namespace dravikrules_39_0
