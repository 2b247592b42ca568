#pragma once

#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/ergebnis.h"
#include "rules/runtime/report/logger.h"
#include "rules/runtime/run/applikations_bed.h"
#include "rules/runtime/run/validierungs_modus.h"

#include <boost/any.hpp>

#include <string_view>

namespace dravikrules_39_0 {

class IMetaDatenartVZApp;

/// The door to one form. Any thread may call, and everything given is borrowed for the call.
/// Findings go to the sink; an exception means that the check did not finish.
class IDRValidator {
public:
    virtual ~IDRValidator() = default;

    virtual void checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
                          const ValidierungsModus& modus, ILogger& logger) const = 0;

    /// Checks only the named fields and groups, in which `IndexBeliebig` stands for every occurrence, and runs only
    /// the rules that report on them.
    virtual void check(const IDaten& daten, const IdentifierMenge& felder, const ApplikationsBedingungen& bedingungen,
                       IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const = 0;

    /// Built once; it lives as long as the module.
    virtual const IMetaDatenartVZApp& getMeta() const = 0;
    virtual boost::any getInfo(std::string_view schluessel) const = 0;
};

} // namespace dravikrules_39_0
