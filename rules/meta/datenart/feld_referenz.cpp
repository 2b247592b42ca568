/*
 * Parses the text form of a field reference and later turns the reference into a concrete
 * identifier. Placeholders survive parsing as IndexAusZustand and are filled from the current
 * index tuple and the caller's Untersachbereich in alsIdentifier.
 */
#include "rules/meta/datenart/feld_referenz.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace dravikrules_39_0 {
namespace {

/// The text from behind the "[" at this position to the next one or the end, without its closing "]".
std::string_view klammerInhalt(std::string_view text, std::size_t klammer)
{
    text.remove_prefix(klammer + 1);
    text = text.substr(0, text.find('['));
    return text.substr(0, text.size() - 1);
}

} // namespace

RtInternalIdentifier FeldReferenz::alsIdentifier(IndexSpan tupel, int aktuellerUntersachbereich) const
{
    Indizes gefuellt = indizes;
    // Positions beyond the end of the tuple keep their placeholder. With a tuple of 3 and 7, a
    // reference whose second index alone is open gets 7 there and keeps its first index.
    for (std::size_t i = 0; i < std::min(gefuellt.size(), tupel.size()); ++i) {
        if (gefuellt[i] == IndexAusZustand) {
            gefuellt[i] = tupel[i];
        }
    }
    const bool folgt = untersachbereich == IndexAusZustand && aktuellerUntersachbereich != IndexBeliebig;
    return {name, std::move(gefuellt), folgt ? aktuellerUntersachbereich : KeinUntersachbereich};
}

FeldReferenz parseFeldReferenz(std::string_view text)
{
    const std::size_t erste = text.find('[');
    const std::size_t letzte = text.rfind('[');
    if (erste == std::string_view::npos) {
        throw boost::bad_lexical_cast();
    }

    // The last bracket holds the index list. An earlier one, as in "Name[-1][1,2]", holds the
    // Untersachbereich, here -1.
    FeldReferenz referenz{std::string(text.substr(0, erste)), parseIndexListe(klammerInhalt(text, letzte))};
    if (erste != letzte) {
        const std::string_view zahl = klammerInhalt(text, erste);
        referenz.untersachbereich = boost::lexical_cast<int>(zahl.data(), zahl.size());
    }
    return referenz;
}

} // namespace dravikrules_39_0
