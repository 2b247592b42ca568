#pragma once

#include "rules/meta/verifiers/verifier.h"

#include <optional>

namespace dravikrules_39_0 {

/// The file number of a unit value. The internal form is digits only and begins with the four-digit office number.
/// `convert` takes the Bundesland's display form, "@" and its abbreviation; `convertBack` gives the bare digits of it.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertBack(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The key of the Bundesland with which an internal form begins: 5 or 9, or else the first two digits.
std::optional<int> bundeslandschluesselVon(std::string_view wert);

/// Such as "BY"; empty for an unknown key.
std::string_view kuerzelZu(int schluessel);

/// Checks an internal form by the rules of that Bundesland.
FeldtypFehler pruefeAktenzeichen(std::string_view wert, int schluessel);

/// Whether the first `laenge` characters are a number of the method, such as "A1-Verfahren", with its check digit.
/// Throws `std::invalid_argument` for an unknown method.
bool pruefeEWAzPruefziffer(std::string_view wert, std::size_t laenge, std::string_view verfahren);

} // namespace dravikrules_39_0
