#pragma once

#include "rules/runtime/data/internal_identifier.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// A field with indices, some of which may follow an iteration.
struct FeldReferenz {
    std::string name;
    Indizes indizes;          ///< `IndexAusZustand` follows the iteration.
    int untersachbereich = 1; ///< `IndexAusZustand` follows the caller; any other number stands for none.

    RtInternalIdentifier alsIdentifier(IndexSpan tupel, int aktuellerUntersachbereich) const;
};

/// Reads "Name[1,-1]" or, with an Untersachbereich, "Name[-1][1,2]".
/// Throws `boost::bad_lexical_cast` for any other text.
FeldReferenz parseFeldReferenz(std::string_view text);

} // namespace dravikrules_39_0
