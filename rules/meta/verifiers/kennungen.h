#pragma once

#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// A person's tax identification number. A correct one that begins with 0 is a test number.
class IdNrVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

class VerfahrenskennungVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "EU", a numeric country code, five digits and a check digit.
class RegistrierungsnummerVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The check digit that follows these digits in a FAMKA key. Throws `std::invalid_argument` for any other text.
std::string famkaPruefziffer(std::string_view ziffern);

/// Whether the last character is the check digit of the first eight. Throws as `famkaPruefziffer` does.
bool pruefeFamkaPruefziffer(std::string_view text);

/// "FK" and nine digits.
class FAMKASchluesselVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The nine digits alone.
class FAMKASchluesselNumerischVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace dravikrules_39_0
