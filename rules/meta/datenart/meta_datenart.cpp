#include "rules/meta/datenart/meta_datenart.h"

#include "rules/meta/datenart/pflichtfelder.h"
#include "rules/runtime/dxml/xml_reader.h"
#include "rules/runtime/dxml/xml_writer.h"

namespace dravikrules_39_0 {
namespace {

using D = IMetaDatenartVZApp;

/// The keys that the store accepts, whether or not a data kind lists them.
const SchluesselMenge& alleSchluessel()
{
    static const SchluesselMenge schluessel{D::KEY_Datenart,
                                            D::KEY_LangName,
                                            D::KEY_VZ,
                                            D::KEY_AppVersion,
                                            D::KEY_VZFuerDatumsErgaenzung,
                                            D::KEY_Anwendung,
                                            D::KEY_Version,
                                            D::KEY_DRVersion,
                                            D::KEY_BranchUrsprung,
                                            D::KEY_Dezimaltrenner,
                                            D::KEY_VZbasiert,
                                            D::KEY_MetaContainer,
                                            D::KEY_ContainerListe,
                                            D::KEY_ApplikationsBedingungen,
                                            D::KEY_MetaFeld,
                                            D::KEY_MetaRegel,
                                            D::KEY_MaxAnzahlUSB,
                                            D::KEY_DRServletname,
                                            D::KEY_DRHostname,
                                            D::KEY_Feldnamen_Eindeutig,
                                            D::KEY_MitOberflaeche,
                                            D::KEY_Teilgenerierung,
                                            D::KEY_AdditivPflichtfeld,
                                            D::KEY_PflichtFelder,
                                            D::KEY_Jahressteuer,
                                            D::KEY_ZuordnungReferenzierteQuellfelder,
                                            D::KEY_QuellDatenarten,
                                            D::KEY_ZielDatenart,
                                            D::KEY_ZuordnungEinfuelldaten,
                                            D::KEY_ZuordnungBenoetigteZielFelder,
                                            D::KEY_EinfuelldatenAusVorjahr,
                                            D::KEY_DatenuebernahmeInnerhalbVonVZ,
                                            D::KEY_XMLReader,
                                            D::KEY_XMLWriter,
                                            D::KEY_SortedData,
                                            D::KEY_SortInfo,
                                            D::KEY_IndexFields,
                                            D::KEY_dXMLRootGroupLevelAsRoot,
                                            D::KEY_dXMLRootElementName,
                                            D::KEY_dXMLSchemaSpecificationVersion,
                                            D::KEY_DVLNamespace,
                                            D::KEY_AnhaengeVersion,
                                            D::KEY_AnhaengeNamespace};
    return schluessel;
}

/// A data kind lists the mapping keys only as far as it takes part in mappings.
SchluesselMenge gelisteteSchluessel(const DatenartBeschreibung& datenart)
{
    SchluesselMenge schluessel = alleSchluessel();
    if (!datenart.quelldatenart) {
        schluessel.erase(D::KEY_ZuordnungReferenzierteQuellfelder);
        schluessel.erase(D::KEY_ZuordnungBenoetigteZielFelder);
        if (!datenart.zieldatenart) {
            schluessel.erase(D::KEY_QuellDatenarten);
            schluessel.erase(D::KEY_ZielDatenart);
            schluessel.erase(D::KEY_ZuordnungEinfuelldaten);
        }
    }
    return schluessel;
}

std::string bildeName(const DatenartBeschreibung& datenart)
{
    const std::string stand = datenart.vzBasiert ? std::to_string(datenart.vz) : std::string(datenart.appVersion);
    return std::string(datenart.anwendung) + '_' + std::string(datenart.datenart) + '_' + stand + '_' +
           std::string(datenart.drVersion);
}

void pruefeOhneParameter(std::string_view schluessel)
{
    for (const std::string_view mitParameter :
         {D::KEY_MetaContainer, D::KEY_MetaRegel, D::KEY_MetaFeld, D::KEY_MetaFeldUnique, D::KEY_SortedData}) {
        if (schluessel == mitParameter) {
            const std::string konstante(schluessel == D::KEY_MetaFeldUnique ? "MetaFeldUnique" : schluessel);
            throw std::runtime_error("Fuer den Schluessel 'KEY_" + konstante +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
}

const std::string& gesuchterName(const MetaParameter& parameter, const char* bedeutung)
{
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    const auto* name = parameterAls<std::string>(parameter, 0);
    if (name == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") +
                                 bedeutung + ").");
    }
    return *name;
}

} // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const Formtabellen& tabellen)
    : modell_(tabellen), validierung_(modell_), name_(bildeName(tabellen.datenart)),
      schluessel_(gelisteteSchluessel(tabellen.datenart)), werte_(alleSchluessel())
{
    speichereWerte();
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

const boost::any& MetaDatenartVZApp::getWert(std::string_view schluessel) const
{
    pruefeOhneParameter(schluessel);
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelldatenart(schluessel);
    }
    return werte_.getWert(schluessel);
}

boost::any MetaDatenartVZApp::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const
{
    if (schluessel == KEY_MetaFeld) {
        return entityVon(modell_.findeFeld(gesuchterName(parameter, "Feldpfad")));
    }
    if (schluessel == KEY_MetaRegel) {
        return entityVon(modell_.findeRegel(gesuchterName(parameter, "Regelpfad")));
    }
    if (schluessel == KEY_MetaContainer) {
        return entityVon(modell_.findeContainer(gesuchterName(parameter, "Pfadname")));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        return entityVon(modell_.findeFeldEindeutig(gesuchterName(parameter, "UniqueName")));
    }
    if (schluessel == KEY_PflichtFelder) {
        return fragePflichtFelder(parameter);
    }
    return getWert(schluessel);
}

const IMetaFeld* MetaDatenartVZApp::getFeldZuNummer(int nummer) const
{
    return entityVon(modell_.findeFeldZuNummer(nummer));
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<const IXMLReader> reader)
{
    reader_ = std::move(reader);
    werte_.setWert(KEY_XMLReader, reader_.get());
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<const IXMLWriter> writer)
{
    writer_ = std::move(writer);
    werte_.setWert(KEY_XMLWriter, writer_.get());
}

void MetaDatenartVZApp::setAdditivPflichtfelder(std::vector<MetaLokalePflichtInfo> gruppen)
{
    werte_.setWert(KEY_AdditivPflichtfeld, std::move(gruppen));
}

void MetaDatenartVZApp::speichereWerte()
{
    const DatenartBeschreibung& datenart = modell_.getDatenart();
    werte_.setText(KEY_Datenart, datenart.datenart);
    werte_.setText(KEY_LangName, datenart.langName);
    werte_.setWert(KEY_VZbasiert, datenart.vzBasiert);
    werte_.setWert(KEY_VZFuerDatumsErgaenzung, validierung_.getVZFuerDatumsErgaenzung());
    werte_.setText(KEY_Anwendung, datenart.anwendung);
    werte_.setText(KEY_Version, datenart.version);
    werte_.setText(KEY_BranchUrsprung, datenart.branchUrsprung);
    werte_.setText(KEY_DRVersion, datenart.drVersion);
    werte_.setText(KEY_DRServletname, datenart.drServletname);
    werte_.setText(KEY_DRHostname, datenart.drHostname);
    werte_.setWert(KEY_Dezimaltrenner, datenart.dezimaltrenner);
    werte_.setWert(KEY_Feldnamen_Eindeutig, datenart.feldnamenEindeutig);
    werte_.setWert(KEY_Teilgenerierung, datenart.teilgenerierung);
    werte_.setWert(KEY_MitOberflaeche, datenart.mitOberflaeche);
    werte_.setWert(KEY_Jahressteuer, datenart.jahressteuer);
    werte_.setWert(KEY_dXMLRootGroupLevelAsRoot, datenart.dXMLRootGroupLevelAsRoot);
    werte_.setText(KEY_dXMLRootElementName, datenart.dXMLRootElementName);
    werte_.setText(KEY_dXMLSchemaSpecificationVersion, datenart.dXMLSchemaSpecificationVersion);
    werte_.setText(KEY_DVLNamespace, datenart.dvlNamespace);
    werte_.setText(KEY_AnhaengeVersion, datenart.anhaengeVersion);
    werte_.setText(KEY_AnhaengeNamespace, datenart.anhaengeNamespace);
    werte_.setWert(KEY_XMLReader, reader_.get());
    werte_.setWert(KEY_XMLWriter, writer_.get());
    if (datenart.vz != 0) {
        werte_.setText(KEY_VZ, validierung_.getVZ());
    }
    if (!datenart.appVersion.empty()) {
        werte_.setText(KEY_AppVersion, datenart.appVersion);
    }
    if (datenart.maxAnzahlUSB) {
        werte_.setWert(KEY_MaxAnzahlUSB, long{*datenart.maxAnzahlUSB});
    }

    const auto& bedingungen = datenart.applikationsBedingungen;
    werte_.setWert(KEY_ApplikationsBedingungen, std::set<std::string>(bedingungen.begin(), bedingungen.end()));
    werte_.setWert(KEY_ContainerListe, entitiesVon(modell_.getAbschnitte()));
    werte_.setWert(KEY_IndexFields, modell_.hatIndexFelder());
    werte_.setWert(KEY_SortInfo, validierung_.getSortInfo());
}

/// Every failure answers the empty value.
boost::any MetaDatenartVZApp::fragePflichtFelder(const MetaParameter& parameter) const
{
    const auto* eingabe = parameterAls<IdentifierMenge>(parameter, 0);
    const auto* gruppen = boost::any_cast<std::vector<MetaLokalePflichtInfo>>(&werte_.getWert(KEY_AdditivPflichtfeld));
    if (eingabe == nullptr) {
        return {};
    }
    try {
        auto felder =
            ermittlePflichtFelder(*eingabe, validierung_,
                                  gruppen != nullptr ? std::span(*gruppen) : std::span<const MetaLokalePflichtInfo>());
        return felder ? boost::any(std::move(*felder)) : boost::any();
    } catch (const std::exception&) {
        return {};
    }
}

void MetaDatenartVZApp::pruefeQuelldatenart(std::string_view schluessel) const
{
    throw std::runtime_error(
        "Der Schluessel '" + std::string(schluessel) +
        "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
}

} // namespace dravikrules_39_0
