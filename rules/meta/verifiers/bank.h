#pragma once

#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// Only the country code has to be upper case.
class BICVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The compact form, without blanks.
class IBANVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace dravikrules_39_0
