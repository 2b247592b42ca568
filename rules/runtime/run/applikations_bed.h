#pragma once

#include "rules/runtime/data/daten.h"
#include "rules/runtime/report/logger.h"

#include <functional>
#include <map>
#include <string>

namespace dravikrules_39_0 {

/// A named condition that only the caller of a run can decide.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// `relevanteFelder` is empty in a full run. Everything is borrowed for the call.
    virtual bool istErfuellt(const IDaten& daten, const IIdentifier& identifier, const IdentifierMenge& relevanteFelder,
                             const IdentifierMenge& fehlerhafteFelder, ILogger& logger) = 0;
};

/// The conditions of a run by name. The caller owns them.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*, std::less<>>;

} // namespace dravikrules_39_0
