#pragma once

#include "rules/meta/datenart/lokale_pflicht_info.h"
#include "rules/meta/model/meta_data_validierung_intern.h"
#include "rules/meta/model/meta_entity.h"

#include <memory>
#include <string>
#include <vector>

namespace dravikrules_39_0 {

class IXMLReader;
class IXMLWriter;

/// The root of a form's model. Once its setters have run it never changes, so any thread may ask it.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// Throws `std::logic_error` for tables that contradict themselves.
    explicit MetaDatenartVZApp(const Formtabellen& tabellen);
    ~MetaDatenartVZApp() override;

    const SchluesselMenge& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(std::string_view schluessel) const override;
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;

    const IMetaDataValidierung& getMetaDataValidierung() const override { return validierung_; }
    IMetaDataValidierung& getMetaDataValidierung() { return validierung_; }

    /// Null when no field has this internal number.
    const IMetaFeld* getFeldZuNummer(int nummer) const;

    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);
    void setAdditivPflichtfelder(std::vector<MetaLokalePflichtInfo> gruppen);

private:
    void speichereWerte();
    boost::any fragePflichtFelder(const MetaParameter& parameter) const;
    void pruefeQuelldatenart(std::string_view schluessel) const;

    Formmodell modell_;
    MetaDataValidierungIntern validierung_;
    std::string name_;
    SchluesselMenge schluessel_;
    MetaEntity werte_;
    std::unique_ptr<const IXMLReader> reader_;
    std::unique_ptr<const IXMLWriter> writer_;
};

} // namespace dravikrules_39_0
