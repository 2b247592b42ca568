#pragma once

#include "rules/runtime/data/internal_identifier.h"

#include <map>
#include <string>

namespace dravikrules_39_0 {

class MainValidatorController;
struct ValidierungsModus;

/// The fields of a partial run by unique name. Where several occurrences of a field are named, each position in which
/// they differ is `IndexBeliebig`. Every identifier has at least one index.
using RelevanteFeldTabelle = std::map<std::string, RtInternalIdentifier>;

/// A form's rules. One object serves all runs and threads, so it keeps nothing of a run.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// The rules that a full run needs before all others.
    virtual void preliminaryRegeln(MainValidatorController& controller) const = 0;
    virtual void alleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) const = 0;
    virtual void teilValidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                 const RelevanteFeldTabelle& felder) const = 0;
};

/// For a run that needs the formal check only.
class ValidatorInternDummy final : public IValidatorIntern {
public:
    void preliminaryRegeln(MainValidatorController&) const override {}
    void alleRegeln(MainValidatorController&, const ValidierungsModus&) const override {}
    void teilValidierung(MainValidatorController&, const ValidierungsModus&, const RelevanteFeldTabelle&) const override
    {}
};

/// Runs the rules of one kind that belong to a field of a partial run.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    virtual void check(MainValidatorController& controller, int feldNummer, IndexSpan indizes) const = 0;
};

} // namespace dravikrules_39_0
