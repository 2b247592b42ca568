/*
 * Turns the textual parts of mapping rules into identifiers and decisions: it parses target lists,
 * tests conditions on source values, matches source paths and finds the target data kind.
 */
#include "rules/meta/mapping/zuordnungs_regel.h"

#include "rules/runtime/values/rational_number.h"
#include "rules/runtime/values/strings.h"

#include <algorithm>

namespace dravikrules_39_0 {

IdentifierListe parseIdentifikatorListe(std::string_view text)
{
    IdentifierListe liste;
    if (text.empty()) {
        return liste;
    }
    for (const std::string& element : split(text, ';')) {
        const std::size_t klammer = element.find('[');
        const std::string rest = klammer != std::string::npos ? element.substr(klammer + 1) : "";
        // For "/A/B[1,2]", `rest` is "1,2]" and loses its last character. Without a bracket,
        // `size() - 1` wraps around, which `substr` clamps, so the index text is empty.
        liste.emplace_back(element.substr(0, klammer), parseIndexListe(rest.substr(0, rest.size() - 1)));
    }
    return liste;
}

bool IfCondition::istErfuellt(std::string_view wert) const
{
    // Both texts are converted before `op` is examined, even for `Immer`.
    const RationalNumber a(wert);
    const RationalNumber b(konstante);
    switch (op) {
    case Operator::Groesser: return a > b;
    case Operator::GroesserGleich: return a >= b;
    case Operator::Kleiner: return a < b;
    case Operator::KleinerGleich: return a <= b;
    case Operator::Gleich: return a == b;
    case Operator::Ungleich: return a != b;
    case Operator::Immer: break;
    }
    return true;
}

bool QuellSlot::liest(std::string_view pfad) const
{
    // Compares names only; the indices of a source play no part.
    return std::ranges::find(quellen, pfad, &RtExternalIdentifier::getName) != quellen.end();
}

const IMetaDatenartVZApp& IZuordnungsAnbieter::getZielMetadaten() const
{
    return *wertAls<const IMetaDatenartVZApp*>(getQuellMetadaten(), IMetaDatenartVZApp::KEY_ZielDatenart);
}

} // namespace dravikrules_39_0
