#pragma once

#include "forms/t93_2021/regelpruefung.h"
#include "rules/meta/model/meta_data_validierung.h"
#include "rules/runtime/command/validator_intern.h"

#include <string_view>
#include <vector>

namespace zaro_t93_2021 {

/// The rules of the form. Which of them run, and in what order, follows from the rule table.
/// A `Regelart` that is none of the three throws `std::runtime_error` before any rule runs.
class R_zaro_t93_2021 final : public dravikrules_39_0::IValidatorIntern {
public:
    /// Errors before hints, each in the order of the rule table.
    using Regelliste = std::vector<const Regelpruefung*>;

    /// The metadata must outlive it.
    explicit R_zaro_t93_2021(const dravikrules_39_0::IMetaDataValidierung& meta);
    R_zaro_t93_2021(const R_zaro_t93_2021&) = delete;
    R_zaro_t93_2021& operator=(const R_zaro_t93_2021&) = delete;

    /// This form has none.
    void preliminaryRegeln(dravikrules_39_0::MainValidatorController&) const override {}
    /// First the rules for every declaration, then those of each section that is present.
    void alleRegeln(dravikrules_39_0::MainValidatorController& controller,
                    const dravikrules_39_0::ValidierungsModus& modus) const override;
    /// Field by field, the rules that report on it.
    void teilValidierung(dravikrules_39_0::MainValidatorController& controller,
                         const dravikrules_39_0::ValidierungsModus& modus,
                         const dravikrules_39_0::RelevanteFeldTabelle& felder) const override;

private:
    struct Abschnitt {
        std::string_view name;
        Regelliste regeln;
    };

    // Each answers the condition under which its rule reports. They stand in rules/, by subject.
#define REGEL(name, ...) static Wahrheit regel_##name(const Zeile& z);
#include "forms/t93_2021/tables/regeln.def"

    void trageEin(const Regelpruefung& pruefung);

    const dravikrules_39_0::IMetaDataValidierung& meta_;
    Vorlagen vorlagen_;
    std::vector<Regelpruefung> pruefungen_;
    Regelliste regelnRoot_;
    std::vector<Abschnitt> abschnitte_;
    std::vector<Regelliste> regelnJeFeld_;
};

} // namespace zaro_t93_2021
