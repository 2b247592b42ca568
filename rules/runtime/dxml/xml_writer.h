#pragma once

#include "rules/runtime/dxml/xml_reader.h"

#include <string>
#include <string_view>

namespace dravikrules_39_0 {

struct XMLWriterModus {
    std::string vorsatz;       ///< Must be empty.
    bool xmlMaskierung = true; ///< Off only for values that are escaped already.
};

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    /// The payload as one line of XML; any thread may call. `zusatzDaten` must be null or empty.
    /// Throws `std::invalid_argument` for a field that the form lacks and for a gap in a group's numbering.
    virtual std::string schreibe(const IDaten& daten, const ZusatzDaten* zusatzDaten, const XMLWriterModus& parameter,
                                 ILogger& logger) const = 0;
};

/// Escapes the five characters that XML has names for.
std::string xmlMaskieren(std::string_view text);

/// ` name="wert"`, with the value as it is.
std::string xmlAttribut(std::string_view name, std::string_view wert);

} // namespace dravikrules_39_0
