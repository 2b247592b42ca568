#pragma once

#include "host/api/print/format_state.h"

#include <optional>
#include <string>

// The ways from the framework's state to what print classes work on.
namespace zaro::print2 {

// These answer null, and log an error, when there is none.
FormatStateVariables* findLocalVariables(const FormatState& state);
const DataItemDataField* asDataItem(const DataField& feld);
plugin2::iface::IPrintDaten* findPrintDaten(const DataSetServiceZaroDataImpl& service);

/// The value of a data item; nothing when it has none, or the name is empty.
std::optional<std::string> findWert(const DataSetServiceZaroDataImpl& service, const std::string& name);

} // namespace zaro::print2
