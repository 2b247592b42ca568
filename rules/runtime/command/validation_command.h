#pragma once

#include "rules/meta/formats/konvertierungs_information.h"
#include "rules/runtime/command/formale_pruefung.h"
#include "rules/runtime/command/validator_intern.h"
#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/report/validation_logger.h"
#include "rules/runtime/run/run_state.h"

namespace dravikrules_39_0 {

/// One check of one declaration: the formal check of its values, then the rules. It lives for one call, borrows
/// everything but the mode, and catches nothing.
class CheckCommand {
public:
    /// Throws `UngueltigeDarstellungsInformationException`.
    CheckCommand(const IValidatorIntern& regelmenge, ValidierungsModus modus, const IMetaDataValidierung& metaDaten,
                 ILogger& logger);
    /// With the default mode, and ready for `pruefeFormal`.
    CheckCommand(const IValidatorIntern& regelmenge, const IMetaDataValidierung& metaDaten, ILogger& logger,
                 const IDaten& daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    /// Checks the values of the relevant fields, or all when there are none, and fills the run state.
    void pruefeFormal(const InterneIdentifierMenge& relevante, IErgebnis& ergebnis);
    void fuehreAlleRegelnAus(IErgebnis& ergebnis);

    const RunState& getRunState() const { return runState_; }

protected:
    bool duerfenRegelnLaufen(const IErgebnis& ergebnis);
    void logInfo(std::string_view text);

    ValidationLogger logger_;
    ValidierungsModus modus_;
    KonvertierungsInformation konvertierungsInformation_;
    const IValidatorIntern& regelmenge_;
    RunState runState_;
    FormalBefund formalBefund_;
};

/// Call one of its two operations, once.
class ValidationCommand final : public CheckCommand {
public:
    using CheckCommand::CheckCommand;

    void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);
    /// A field or group that is named without any index throws `std::invalid_argument`.
    void check(const IDaten& daten, const IdentifierMenge& felder, const ApplikationsBedingungen& bedingungen,
               IErgebnis& ergebnis);

private:
    void fuehreTeilvalidierungAus(const IdentifierMenge& felder, IErgebnis& ergebnis);
};

} // namespace dravikrules_39_0
