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
class IZuordnungsAnbieter;

/// A data kind whose values only serve to fill in another. Like a form's rows, its texts must outlive the model.
struct QuelldatenartBeschreibung {
    std::string_view datenart;
    std::string_view langName = datenart;
    int vz = 0;
    std::string_view appVersion;
    std::string_view version;
    std::string_view branchUrsprung;
    bool vzBasiert = false;
    char dezimaltrenner = ',';
    bool dXMLRootGroupLevelAsRoot = false;
    std::string_view dXMLRootElementName;
    std::string_view dXMLSchemaSpecificationVersion;
    std::string_view dvlNamespace;
    std::string_view anhaengeVersion;
    std::string_view anhaengeNamespace;
    std::string_view referenzierteQuellfelder; ///< Such as "/A/B[1,2];/A/C[1,3]".
};

/// The root of a form's model. Once its setters have run it never changes, so any thread may ask it.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// Throws `std::logic_error` for tables that contradict themselves.
    explicit MetaDatenartVZApp(const Formtabellen& tabellen);

    /// A source data kind: it has fields, but no containers and no rules. Target and provider must outlive it.
    MetaDatenartVZApp(const QuelldatenartBeschreibung& quelle, const IMetaDatenartVZApp& ziel,
                      const IZuordnungsAnbieter& anbieter, std::span<const FeldBeschreibung> felder);
    ~MetaDatenartVZApp() override;

    const SchluesselMenge& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(std::string_view schluessel) const override;

    /// Beyond the look-ups of the interface, and the queries of "rules/meta/mapping/datenuebernahme.h":
    /// - "PflichtFelder" (`IdentifierMenge`): an `IdentifierMenge`, or the empty value for any failure.
    /// - "SortedData" (`IDaten*`, `IErgebnis*`, optionally `ILogger*`): takes over the store, and answers it or its
    ///   sorted successor as a `const IDaten*` that the caller owns.
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;

    const IMetaDataValidierung& getMetaDataValidierung() const override { return validierung_; }
    IMetaDataValidierung& getMetaDataValidierung() { return validierung_; }

    /// Null when no field has this internal number.
    const IMetaFeld* getFeldZuNummer(int nummer) const;

    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);
    void setAdditivPflichtfelder(std::vector<MetaLokalePflichtInfo> gruppen);

private:
    void speichereBeschreibung();
    boost::any sortiere(const MetaParameter& parameter) const;
    boost::any fragePflichtFelder(const MetaParameter& parameter) const;
    const IZuordnungsAnbieter& pruefeQuelldatenart(std::string_view schluessel) const;

    DatenartBeschreibung beschreibung_;
    const IZuordnungsAnbieter* anbieter_ = nullptr;
    Formmodell modell_;
    MetaDataValidierungIntern validierung_;
    std::string name_;
    SchluesselMenge schluessel_;
    MetaEntity werte_;
    std::unique_ptr<const IXMLReader> reader_;
    std::unique_ptr<const IXMLWriter> writer_;
};

} // namespace dravikrules_39_0
