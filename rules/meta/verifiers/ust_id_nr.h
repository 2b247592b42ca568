#pragma once

#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// A VAT identification number with its country code.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A German VAT identification number without the "DE".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace dravikrules_39_0
