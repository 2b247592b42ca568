#pragma once

#include "rules/meta/verifiers/verifier.h"

namespace dravikrules_39_0 {

/// "12.21"
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "31.12.21". Every fourth year is a leap year, 00 included.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

class EMailVerifier final : public IFeldtypVordefiniert {
public:
    FeldtypFehler check(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace dravikrules_39_0
