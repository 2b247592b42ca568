/*
 * Builds and copies the engine's own identifier value, which owns its path and indices and so does
 * not depend on the identifier it was made from.
 */
#include "rules/runtime/data/identifier.h"

#include <utility>

namespace dravikrules_39_0 {

RtExternalIdentifier::RtExternalIdentifier(std::string pfad, Indizes indizes, int untersachbereich)
    : pfad_(std::move(pfad)), indizes_(std::move(indizes)), untersachbereich_(untersachbereich)
{}

// The braces make a tuple of these two entries, not a length and a fill value.
RtExternalIdentifier::RtExternalIdentifier(std::string pfad, long ersterIndex, long zweiterIndex, int untersachbereich)
    : RtExternalIdentifier(std::move(pfad), {ersterIndex, zweiterIndex}, untersachbereich)
{}

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& identifier)
    : RtExternalIdentifier(identifier.getName(), Indizes(identifier.getIndizes()), identifier.getUntersachbereich())
{}

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const
{
    return std::make_unique<RtExternalIdentifier>(*this);
}

} // namespace dravikrules_39_0
