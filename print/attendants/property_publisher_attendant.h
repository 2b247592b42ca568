#pragma once

#include "host/api/print/components.h"

#include <optional>
#include <string>
#include <string_view>

namespace zaro::print2 {

/// Publishes the properties of each field as local variables: under "feld." names when its configuration has
/// `exportModus` "MAPPING", else under their own.
class PropertyPublisherAttendant final : public IteratorAttendant {
public:
    void beginIteration(FormatState& state) override;
    void beginFeld(FormatState& state, const DataField& feld) override;

    /// Nothing for a property that the mapping does not know.
    std::optional<std::string> getExportName(std::string_view property) const;

private:
    enum class ExportModus { Durchreichen = 1, Mapping = 2 };

    ExportModus exportModus_ = ExportModus::Durchreichen;
};

} // namespace zaro::print2
