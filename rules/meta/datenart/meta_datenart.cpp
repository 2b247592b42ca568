/*
 * Answers questions about a data kind by key. The constructors build the form model and its
 * validation from tables and then fill a value store, from which getWert reads; getWertParams
 * handles the keys that need arguments, by searching the model, sorting data or asking the mapping
 * functions, and passes other keys on to getWert. One constructor serves a data kind with its own
 * tables, the other a source data kind that is described relative to its target. Only the latter
 * receives a mapping provider, and the keys that depend on one throw without it.
 */
#include "rules/meta/datenart/meta_datenart.h"

#include "rules/meta/datenart/pflichtfelder.h"
#include "rules/meta/mapping/datenuebernahme.h"
#include "rules/runtime/dxml/xml_reader.h"
#include "rules/runtime/dxml/xml_writer.h"
#include "rules/runtime/sorting/sorter.h"

namespace dravikrules_39_0 {
namespace {

using D = IMetaDatenartVZApp;

/// The keys that the store accepts, whether or not a data kind lists them.
const SchluesselMenge& alleSchluessel()
{
    // Built once, on the first call, and shared by all objects. KEY_MetaFeldUnique is not in the
    // set because it never reaches the store: getWertParams answers it beforehand, and getWert
    // throws for it.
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
    // Works on a copy, so the shared set stays whole. A source data kind keeps all keys, a mere
    // target loses the two erased first, and a data kind that is neither loses all five.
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
    // The third part is the year or the application version, depending on vzBasiert. Anwendung A,
    // Datenart B, year 2021 and drVersion 3 give "A_B_2021_3".
    const std::string stand = datenart.vzBasiert ? std::to_string(datenart.vz) : std::string(datenart.appVersion);
    return std::string(datenart.anwendung) + '_' + std::string(datenart.datenart) + '_' + stand + '_' +
           std::string(datenart.drVersion);
}

// Describes a source data kind in the terms of a full one, so that both constructors can share the
// model and speichereBeschreibung. drVersion, anwendung, servlet and host names come from the
// target, the other copied values from the source. Designated initializers must follow the order
// in which the members are declared; members not named here keep their defaults.
DatenartBeschreibung alsDatenart(const QuelldatenartBeschreibung& quelle, const DatenartBeschreibung& ziel)
{
    return {.drVersion = ziel.drVersion,
            .dezimaltrenner = quelle.dezimaltrenner,
            .quelldatenart = true,
            .datenart = quelle.datenart,
            .langName = quelle.langName,
            .vz = quelle.vz,
            .vzFuerDatumsErgaenzung = JahrOhneVZ,
            .appVersion = quelle.appVersion,
            .anwendung = ziel.anwendung,
            .version = quelle.version,
            .branchUrsprung = quelle.branchUrsprung,
            .vzBasiert = quelle.vzBasiert,
            .drServletname = ziel.drServletname,
            .drHostname = ziel.drHostname,
            .dXMLRootGroupLevelAsRoot = quelle.dXMLRootGroupLevelAsRoot,
            .dXMLRootElementName = quelle.dXMLRootElementName,
            .dXMLSchemaSpecificationVersion = quelle.dXMLSchemaSpecificationVersion,
            .dvlNamespace = quelle.dvlNamespace,
            .anhaengeVersion = quelle.anhaengeVersion,
            .anhaengeNamespace = quelle.anhaengeNamespace};
}

// Keeps two results apart: no value becomes an empty any, while a set without elements becomes an
// any that holds an empty set.
boost::any alsWert(std::optional<IdentifierMenge> felder)
{
    return felder ? boost::any(std::move(*felder)) : boost::any();
}

void pruefeOhneParameter(std::string_view schluessel)
{
    for (const std::string_view mitParameter :
         {D::KEY_MetaContainer, D::KEY_MetaRegel, D::KEY_MetaFeld, D::KEY_MetaFeldUnique, D::KEY_SortedData}) {
        if (schluessel == mitParameter) {
            // The message names the constant by the key's own text. KEY_MetaFeldUnique is the
            // exception, so its name is spelled out.
            const std::string konstante(schluessel == D::KEY_MetaFeldUnique ? "MetaFeldUnique" : schluessel);
            throw std::runtime_error("Fuer den Schluessel 'KEY_" + konstante +
                                     "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
        }
    }
}

// Returns a reference into the parameter list, which is valid only as long as that list. bedeutung
// serves just the error text.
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

// Members are initialized in the order of their declaration, whatever the order here. modell_ must
// therefore be declared before validierung_, which is built from it. schluessel_ holds the keys
// that the data kind lists, whereas the store accepts the full set.
MetaDatenartVZApp::MetaDatenartVZApp(const Formtabellen& tabellen)
    : beschreibung_(tabellen.datenart), modell_(tabellen), validierung_(modell_), name_(bildeName(tabellen.datenart)),
      schluessel_(gelisteteSchluessel(tabellen.datenart)), werte_(alleSchluessel())
{
    // Needs validierung_ to be ready, because the year values are taken from there. The values
    // below are computed once and stored, so later queries only read them.
    speichereBeschreibung();

    const auto& bedingungen = beschreibung_.applikationsBedingungen;
    werte_.setWert(KEY_ApplikationsBedingungen, std::set<std::string>(bedingungen.begin(), bedingungen.end()));
    werte_.setWert(KEY_ContainerListe, entitiesVon(modell_.getAbschnitte()));
    werte_.setWert(KEY_IndexFields, modell_.hatIndexFelder());
    werte_.setWert(KEY_SortInfo, validierung_.getSortInfo());
}

// beschreibung_ has to be initialized before modell_, which reads it. The object keeps the
// addresses of anbieter and ziel without owning them, so both must outlive it.
MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartBeschreibung& quelle, const IMetaDatenartVZApp& ziel,
                                     const IZuordnungsAnbieter& anbieter, std::span<const FeldBeschreibung> felder)
    : beschreibung_(alsDatenart(quelle, ziel.getMetaDataValidierung().getModell().getDatenart())), anbieter_(&anbieter),
      modell_({beschreibung_, felder}, Formmodell::Aufbau::NurFelder), validierung_(modell_),
      schluessel_(alleSchluessel()), werte_(alleSchluessel())
{
    speichereBeschreibung();

    const IdentifierListe quellfelder = parseIdentifikatorListe(quelle.referenzierteQuellfelder);
    werte_.setWert(KEY_ZuordnungReferenzierteQuellfelder, IdentifierMenge(quellfelder.begin(), quellfelder.end()));
    werte_.setWert(KEY_ZielDatenart, &ziel);
}

// The unique_ptr members for reader and writer need complete types at the place where the
// destructor is defined.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

const boost::any& MetaDatenartVZApp::getWert(std::string_view schluessel) const
{
    // Keys that need an argument are refused before the store is asked, so the caller gets a
    // message that points to getWertParams.
    pruefeOhneParameter(schluessel);
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelldatenart(schluessel);
    }
    return werte_.getWert(schluessel);
}

// Compares the key with those that take parameters, one after the other. For any other key the
// parameters are ignored and the stored value is returned as a copy.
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
    if (schluessel == KEY_SortedData) {
        return sortiere(parameter);
    }
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        // The provider is fetched before the query runs, so on a data kind without one the call
        // fails whatever the parameters are.
        return frageZuordnungEinfuelldaten(pruefeQuelldatenart(schluessel), parameter);
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        return alsWert(frageZuordnungBenoetigteZielFelder(pruefeQuelldatenart(schluessel), parameter));
    }
    if (schluessel == KEY_EinfuelldatenAusVorjahr) {
        // This query and the next one work from the validation alone, so they need no provider and
        // are open to every data kind.
        return frageEinfuelldatenAusVorjahr(validierung_, parameter);
    }
    if (schluessel == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return frageDatenuebernahmeInnerhalbVonVZ(validierung_, parameter);
    }
    return getWert(schluessel);
}

const IMetaFeld* MetaDatenartVZApp::getFeldZuNummer(int nummer) const
{
    return entityVon(modell_.findeFeldZuNummer(nummer));
}

// The object owns the reader, and the store holds just its address. Both must change together,
// since the assignment destroys the previous reader and the stored address would otherwise dangle.
// The writer below follows the same rule.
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

// fragePflichtFelder casts the stored value back to exactly this vector type, so a change of the
// type has to be made in both places.
void MetaDatenartVZApp::setAdditivPflichtfelder(std::vector<MetaLokalePflichtInfo> gruppen)
{
    werte_.setWert(KEY_AdditivPflichtfeld, std::move(gruppen));
}

// Copies the description into the store for both constructors. Values that a data kind may lack
// are set at the end, and only if present.
void MetaDatenartVZApp::speichereBeschreibung()
{
    const DatenartBeschreibung& datenart = beschreibung_;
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
    // Stores the addresses as they are at this moment; the two setters replace them later.
    werte_.setWert(KEY_XMLReader, reader_.get());
    werte_.setWert(KEY_XMLWriter, writer_.get());
    // A year of 0 stands for a data kind without one, so KEY_VZ is then left without a value.
    if (datenart.vz != 0) {
        werte_.setText(KEY_VZ, validierung_.getVZ());
    }
    if (!datenart.appVersion.empty()) {
        werte_.setText(KEY_AppVersion, datenart.appVersion);
    }
    if (datenart.maxAnzahlUSB) {
        // The conversion matters to readers of the value: any_cast asks for the exact type, so an
        // int stored here could not be read as long.
        werte_.setWert(KEY_MaxAnzahlUSB, long{*datenart.maxAnzahlUSB});
    }
}

/// Every failure answers the empty value.
boost::any MetaDatenartVZApp::fragePflichtFelder(const MetaParameter& parameter) const
{
    const auto* eingabe = parameterAls<IdentifierMenge>(parameter, 0);
    if (eingabe == nullptr) {
        return {};
    }
    // The span refers to the vector inside the store and copies nothing. If
    // setAdditivPflichtfelder was not called, the value is empty and the search runs with no
    // groups.
    try {
        std::span<const MetaLokalePflichtInfo> gruppen;
        if (const boost::any& wert = werte_.getWert(KEY_AdditivPflichtfeld); !wert.empty()) {
            gruppen = boost::any_cast<const std::vector<MetaLokalePflichtInfo>&>(wert);
        }
        return alsWert(ermittlePflichtFelder(*eingabe, validierung_, gruppen));
    } catch (const std::exception&) {
        return {};
    }
}

// Takes the data to sort, the object for errors and an optional logger as raw pointers. All checks
// come before ownership is taken, so after a failed one the data still belongs to the caller.
boost::any MetaDatenartVZApp::sortiere(const MetaParameter& parameter) const
{
    if (parameter.size() < 2) {
        throw std::runtime_error("To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). "
                                 "Additionally an optional Logger can be specified.");
    }
    // value_or merges a parameter of the wrong type with a null pointer, so both lead to the same
    // message.
    IDaten* daten = zeigerParameter<IDaten>(parameter, 0).value_or(nullptr);
    if (daten == nullptr) {
        throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
    }
    IErgebnis* ergebnis = zeigerParameter<IErgebnis>(parameter, 1).value_or(nullptr);
    if (ergebnis == nullptr) {
        throw std::runtime_error("The second parameter for sorting must be an IErgebnis* taking possible errors.");
    }
    const std::optional<ILogger*> logger = zeigerParameter<ILogger>(parameter, 2);
    // Here the two cases differ: a null ILogger* is accepted and means no logger, while a third
    // parameter of another type is an error.
    if (parameter.size() > 2 && !logger) {
        throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
    }
    // From this line on the input is owned here and passed to the sorter, so the caller must not
    // use or delete it any more, even if sorting throws.
    std::unique_ptr<const IDaten> sortiert =
        StandardSorter(validierung_).sortiere(std::unique_ptr<IDaten>(daten), *ergebnis, logger.value_or(nullptr));
    // The any carries a plain pointer and will not delete it, so ownership of the sorted data
    // passes to the caller.
    return sortiert.release();
}

// Check and access in one: the reference that it returns is usable without a further null test.
// anbieter_ is set by the constructor for source data kinds, which is how the two kinds are told
// apart.
const IZuordnungsAnbieter& MetaDatenartVZApp::pruefeQuelldatenart(std::string_view schluessel) const
{
    if (anbieter_ == nullptr) {
        throw std::runtime_error(
            "Der Schluessel '" + std::string(schluessel) +
            "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
    }
    return *anbieter_;
}

} // namespace dravikrules_39_0
