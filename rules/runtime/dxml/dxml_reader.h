#pragma once

#include "rules/runtime/dxml/xml_reader.h"

namespace dravikrules_39_0 {

/// Reads dXML, in which every field is an element and the nesting gives its path. It knows no form: an element that
/// is no field is stored all the same, for the formal check to find.
class DXMLReader final : public IXMLReader {
public:
    struct Optionen {
        bool wurzelAlsGruppe = false;    ///< The root element is the first segment of every path.
        std::string wurzelName;          ///< If not empty, the name of that segment.
        bool nutzdatenEinfuegen = false; ///< The payload comes without the `Nutzdaten` element around it.
    };

    DXMLReader() = default;
    explicit DXMLReader(Optionen optionen) : optionen_(std::move(optionen)) {}

    void lese(std::string_view nutzdaten, const LeseKontext& kontext, ILogger& logger,
              std::vector<Einlesefehler>& fehler) const override;

private:
    Optionen optionen_;
};

} // namespace dravikrules_39_0
