#pragma once

#include "host/api/print/components.h"
#include "plugin/base/data/erkl_daten.h"

#include <optional>
#include <string>
#include <string_view>

namespace zaro::print2 {

/// Runs `BaseFixation2`, and adds what identifies a declaration: tax office, names, tax number, year and dates.
/// It reads the document type from the export map.
class ErklVorbereitung final : public FormatFixationExternalClass {
public:
    void fixate(FormatState& state, const std::vector<std::string>& exportVariablen, const SimplyTypedMap& variablen,
                SimplyTypedMap& exportMap) override;
    void cleanup(FormatState&) override {}

    static void exportHerstellerId(const iface::IPrintDaten* daten, const SimplyTypedMap& variablen,
                                   SimplyTypedMap& exportMap);
    /// False when the block is no declaration.
    static bool exportSteuernummerOderOrdnungsbegriff(const iface::IPrintDaten& daten, const SimplyTypedMap& variablen,
                                                      SimplyTypedMap& exportMap);
    static void exportVeranlagungszeitraum(std::string_view jahr, SimplyTypedMap& exportMap);
    static void exportAufbereiteteTelefonNr(const DataSetServiceZaroDataImpl& service, const SimplyTypedMap& variablen,
                                            SimplyTypedMap& exportMap);
    static void exportOutputFilename(const iface::IAuftragsParameter& parameter, const qir2::QIRErklDaten& block,
                                     SimplyTypedMap& exportMap);
    static std::optional<std::string> leseDatenfeld(const FormatState& state, const std::string& name);
};

} // namespace zaro::print2
