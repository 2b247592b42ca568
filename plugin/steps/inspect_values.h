#pragma once

#include "plugin/base/data/daten.h"
#include "plugin/base/host/log.h"
#include "rules/meta/model/entities.h"
#include "rules/meta/model/meta_data_validierung.h"

#include <stdexcept>

namespace zaro::qir2 {

/// Calls `inspect(identifier, modell)` for each value of the block. False when the metadata fail, which is logged.
bool inspectValues(const QIRDaten& block, const rules::IMetaDatenartVZApp& meta, const auto& inspect)
{
    for (const auto& [identifier, wert] : block.getWerte()) {
        try {
            inspect(identifier, meta.getMetaDataValidierung().getModell());
        } catch (const std::runtime_error& error) {
            logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", identifier.getName(),
                     "\" : ", error.what());
            return false;
        }
    }
    return true;
}

} // namespace zaro::qir2
