#pragma once

#include "rules/runtime/command/dr_validator.h"

#include <memory>
#include <mutex>

namespace zaro_t93_2021 {

class R_zaro_t93_2021;

/// The door to form T93 for 2021. Creating it costs nothing: the model and the rules are set up on first use.
/// An exception that ends a check is logged and passed on.
class DRValidator_zaro_t93_2021 final : public dravikrules_39_0::IDRValidator {
public:
    DRValidator_zaro_t93_2021();
    ~DRValidator_zaro_t93_2021() override;

    void checkAll(const dravikrules_39_0::IDaten& daten, const dravikrules_39_0::ApplikationsBedingungen& bedingungen,
                  dravikrules_39_0::IErgebnis& ergebnis, const dravikrules_39_0::ValidierungsModus& modus,
                  dravikrules_39_0::ILogger& logger) const override;
    void check(const dravikrules_39_0::IDaten& daten, const dravikrules_39_0::IdentifierMenge& felder,
               const dravikrules_39_0::ApplikationsBedingungen& bedingungen, dravikrules_39_0::IErgebnis& ergebnis,
               const dravikrules_39_0::ValidierungsModus& modus, dravikrules_39_0::ILogger& logger) const override;

    const dravikrules_39_0::IMetaDatenartVZApp& getMeta() const override;
    /// Sets nothing up.
    boost::any getInfo(std::string_view schluessel) const override;

private:
    const R_zaro_t93_2021& getRegelmenge() const;

    mutable std::once_flag eingerichtet_;
    mutable std::unique_ptr<const R_zaro_t93_2021> regelmenge_;
};

} // namespace zaro_t93_2021
