#pragma once

#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// The file number of a unit value. The internal form is digits only and begins with the four-digit office number.
/// `convert` takes the Bundesland's display form, "@" and its abbreviation; `convertBack` gives the bare digits of it.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertBack(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace dravikrules_39_0
