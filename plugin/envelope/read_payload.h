#pragma once

#include "host/api/host_objects.h"
#include "host/api/rueckgabe.h"
#include "plugin/base/data/daten.h"
#include "rules/runtime/dxml/xml_reader.h"

namespace zaro::qir2 {

/// Takes down what the dXML reader learns about a payload.
class QirSteuerungsInformation final : public rules::ISteuerungsInformation {
public:
    std::string getArt() const override { return angaben_.art; }
    std::string getVersion() const override { return angaben_.version; }
    const std::string& getAnhaengeVersion() const override { return angaben_.anhaengeVersion; }
    void setArt(const std::string& art) override { angaben_.art = art; }
    void setVersion(const std::string& version) override { angaben_.version = version; }
    void setAnhaengeVersion(const std::string& version) override { angaben_.anhaengeVersion = version; }

    const DxmlAngaben& getAngaben() const { return angaben_; }

private:
    DxmlAngaben angaben_;
};

/// Parses one `Nutzdaten` element into the block, whose number counts from 1.
/// With `erklaerung` the block, a `QIREErklDaten`, also gets the private identification numbers.
iface::Rueckgabe readXml(iface::IServiceKontext* context, std::string_view payload, std::size_t blockNumber,
                         const rules::IXMLReader& reader, QIRDaten& block, bool erklaerung);

} // namespace zaro::qir2
