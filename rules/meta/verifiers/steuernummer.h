#pragma once

#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// The internal form has 13 digits: office (4, of which 2 are the Bundesland), "0", district and distinguishing
/// number (7), check digit. The display form is the Bundesland's own, then "@" and its number: "181/815/08155@91".
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertBack(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// The error text for what `check` finds; empty for a valid number.
    std::string fehlertextZu(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;
};

/// A tax number that begins with "91160" and belongs to no office.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four-digit number of a tax office.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace dravikrules_39_0
