#pragma once

#include "rules/runtime/dxml/xml_writer.h"

namespace dravikrules_39_0 {

class IMetaDataValidierung;
class IMetaDatenartVZApp;

/// Writes dXML in the order of the form: within a group first its fields, then its groups.
/// Transient fields and values stored under a container are left out.
class DXMLWriter final : public IXMLWriter {
public:
    /// The metadata must outlive the writer. A form with unique field names throws `std::invalid_argument`.
    explicit DXMLWriter(const IMetaDatenartVZApp& meta);

    std::string schreibe(const IDaten& daten, const ZusatzDaten* zusatzDaten, const XMLWriterModus& parameter,
                         ILogger& logger) const override;

private:
    const IMetaDataValidierung& meta_;
};

} // namespace dravikrules_39_0
