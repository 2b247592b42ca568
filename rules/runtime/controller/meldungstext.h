#pragma once

#include "rules/runtime/iteration/iteration_state.h"
#include "rules/runtime/run/run_state.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

/// Fills in the placeholders of a rule's message, each between two "$". With F a template text:
///
///     $$                     a "$"
///     $F$                    the field as the data store writes it, again between "$"
///     $F.Wert$, $F->K$       its value as given, or the text for its value in category K
///     $#F$                   its row, or "?" when its key names none
///     $#0$, $#0+1$           the state's first index; its last index plus 1
///     $#Usb$                 the sender's number of the state's Untersachbereich
///     $#LfdNr.AnlageNBez$    the person to whom the state's first index belongs
///     $index(Name).Wert$     the state's key, or the value of that index field; also $index(Name)->K$
class Meldungstext {
public:
    /// With `externeUSBNummer`, identifiers carry the sender's Untersachbereich number in place of the run's own.
    Meldungstext(const RunState& runState, const IterationState& z, bool externeUSBNummer)
        : runState_(runState), z_(z), externeUSBNummer_(externeUSBNummer)
    {}

    std::string expandiere(std::string_view text) const;
    /// How the message names a field.
    RtExternalIdentifier nachExtern(const Vorkommen& feld) const;

private:
    std::string ersetze(std::string_view platzhalter) const;
    std::string nummer(std::string_view angabe) const;
    std::string schluessel(std::string_view platzhalter) const;
    std::string feld(std::string_view platzhalter) const;
    Vorkommen erstesVorkommen(std::string_view vorlage) const;

    const RunState& runState_;
    const IterationState& z_;
    bool externeUSBNummer_;
};

} // namespace dravikrules_39_0
