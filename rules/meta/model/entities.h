#pragma once

#include "rules/runtime/data/indizes.h"

#include <boost/any.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The keyed face of a form's model. A value has exactly one type: texts are `std::string`, entities are pointers to
// const. Entities and their values live as long as their data kind, and any thread may read them.

namespace dravikrules_39_0 {

enum class Richtung;
class DarstellungsInformation;
class IDefdatenSteuernummer;
class IMetaDataValidierung;
struct ContainerInfo;
struct FeldInfo;
struct RegelInfo;

using SchluesselMenge = std::set<std::string_view>;
using MetaParameter = std::vector<boost::any>;

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const SchluesselMenge& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;

    /// Empty when the key holds no value. Throws `SchluesselNichtDefiniertException` for a key that the entity lacks.
    virtual const boost::any& getWert(std::string_view schluessel) const = 0;
};

/// The value under the key. Throws `boost::bad_any_cast` when there is none of exactly this type.
template <typename T>
const T& wertAls(const IMetaEntity& entity, std::string_view schluessel)
{
    return boost::any_cast<const T&>(entity.getWert(schluessel));
}

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view schluessel, const IMetaEntity* entity)
        : std::runtime_error("Unbekannter Schluessel '" + std::string(schluessel) +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          schluessel_(schluessel), entity_(entity)
    {}

    const std::string& getSchluessel() const { return schluessel_; }
    const IMetaEntity* getEntity() const { return entity_; }

private:
    std::string schluessel_;
    const IMetaEntity* entity_;
};

/// A value cannot be converted, because it does not fit its field's format.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The answer of a field to "Validierung" when it lacks the definition data to decide.
struct ValidType {
    enum Value { NichtGeprueft = 0 };
};

class IMetaFeld : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Name = "Name";
    static constexpr std::string_view KEY_PfadName = "PfadName";
    static constexpr std::string_view KEY_UniqueName = "UniqueName";
    static constexpr std::string_view KEY_MaxZeile = "MaxZeile";
    static constexpr std::string_view KEY_MaxIndices = "MaxIndices";
    static constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
    static constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
    static constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
    static constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
    static constexpr std::string_view KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
    static constexpr std::string_view KEY_Pflichtfeld = "Pflichtfeld";
    static constexpr std::string_view KEY_VordruckPflichtfeld = "VordruckPflichtfeld";
    static constexpr std::string_view KEY_Vordruck = "Vordruck";
    static constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
    static constexpr std::string_view KEY_DruckText = "DruckText";
    static constexpr std::string_view KEY_OberflaechenText = "OberflaechenText";
    static constexpr std::string_view KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
    static constexpr std::string_view KEY_GlobalesFeld = "GlobalesFeld";
    static constexpr std::string_view KEY_TransientField = "TransientField";
    static constexpr std::string_view KEY_SbKzRepetition1 = "SbKzRepetition1";
    static constexpr std::string_view KEY_SbKz = "SbKz";
    static constexpr std::string_view KEY_IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
    static constexpr std::string_view KEY_IndexField = "IndexField";

    // Answered by the field's format.
    static constexpr std::string_view KEY_Feldtyp = "Feldtyp";
    static constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";
    static constexpr std::string_view KEY_MinLaenge = "MinLaenge";
    static constexpr std::string_view KEY_Muster = "Muster";
    static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
    static constexpr std::string_view KEY_Zeilenumbruch = "Zeilenumbruch";
    static constexpr std::string_view KEY_Vorzeichen = "Vorzeichen";
    static constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
    static constexpr std::string_view KEY_MaxNachkommastellen = "MaxNachkommastellen";
    static constexpr std::string_view KEY_Vorkommastellen = "Vorkommastellen";
    static constexpr std::string_view KEY_NullErlaubt = "NullErlaubt";
    static constexpr std::string_view KEY_FuehrendeNullen = "FuehrendeNullen";
    static constexpr std::string_view KEY_Format = "Format";
    static constexpr std::string_view KEY_Zusatzpruefung = "Zusatzpruefung";
    static constexpr std::string_view KEY_WertWahr = "WertWahr";
    static constexpr std::string_view KEY_WertFalsch = "WertFalsch";
    static constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
    static constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
    static constexpr std::string_view KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
    static constexpr std::string_view KEY_TeilBekanntArt = "TeilBekanntArt";
    static constexpr std::string_view KEY_SValue = "SValue";
    static constexpr std::string_view KEY_NoValueValidation = "NoValueValidation";

    // Questions for `getWertParams`. Without parameters, "Validierung" holds the internal field number.
    static constexpr std::string_view KEY_Validierung = "Validierung";
    static constexpr std::string_view KEY_WertZuordnung = "WertZuordnung";
    static constexpr std::string_view KEY_WertTransformation = "WertTransformation";

    /// The same facts, typed and without a look-up.
    virtual const FeldInfo& getInfo() const = 0;

    /// - "Validierung" (value, optionally `const IDefdatenSteuernummer*`): true, or `std::runtime_error`.
    /// - "WertTransformation" (value, `const IMetaFeld*` target, kind, its parameter, `char` negative to zero): text.
    /// - "WertZuordnung" (table name): a map of texts.
    /// - "MinLaenge", "MaxLaenge" (`DarstellungsInformation`): the `int` length in that display form.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    /// The subject area of an occurrence; empty when it has none. `anfrage` is the value of the index field that the
    /// field's code numbers depend on, and empty when there is no such field.
    virtual std::string getSbKz(IndexSpan indizes, std::string_view anfrage) const = 0;
    /// The code number of an occurrence, likewise.
    virtual std::string getSbKzZusatz(IndexSpan indizes, std::string_view anfrage) const = 0;

    /// Converts from the internal form to the display form, or back. Both pointers may be null.
    /// Throws `FormalUngueltigException`.
    virtual std::string convert(std::string_view wert, const DarstellungsInformation* darstellung, Richtung richtung,
                                const IDefdatenSteuernummer* defdaten) const = 0;
};

class IMetaContainer : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Name = "Name";
    static constexpr std::string_view KEY_PfadName = "PfadName";
    static constexpr std::string_view KEY_ContainerListe = "ContainerListe";
    static constexpr std::string_view KEY_RegelListe = "RegelListe";
    static constexpr std::string_view KEY_FelderListe = "FelderListe";
    static constexpr std::string_view KEY_MaxIndices = "MaxIndices";
    static constexpr std::string_view KEY_MaxIndex = "MaxIndex";
    static constexpr std::string_view KEY_MaxUSB = "MaxUSB";
    static constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";
    static constexpr std::string_view KEY_IndexFields = "IndexFields";

    /// The same facts, typed and without a look-up.
    virtual const ContainerInfo& getInfo() const = 0;
};

class IMetaRegel : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Name = "Name";
    static constexpr std::string_view KEY_PfadName = "PfadName";
    static constexpr std::string_view KEY_Fehlercode = "Fehlercode";
    static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
    static constexpr std::string_view KEY_Regelart = "Regelart";
    static constexpr std::string_view KEY_RefFelder = "RefFelder";
    static constexpr std::string_view KEY_ReferenzierteFeldIdentifierIntern = "ReferenzierteFeldIdentifierIntern";
    static constexpr std::string_view KEY_Fehlerfeld = "Fehlerfeld";
    static constexpr std::string_view KEY_Vordruck = "Vordruck";

    /// The same facts, typed and without a look-up.
    virtual const RegelInfo& getInfo() const = 0;

    virtual boost::any getWertKopie(std::string_view schluessel) const = 0;
};

/// Proposes values for fields of a target form. Unlike the other entities it belongs to whoever asked for it.
class IMetaZuordnung : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Quelleinheit = "Quelleinheit";
    static constexpr std::string_view KEY_Zieleinheit = "Zieleinheit";
    static constexpr std::string_view KEY_BenutzerEntscheidet = "BenutzerEntscheidet";
    static constexpr std::string_view KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";
};

/// The root of a form's model: one data kind in one tax year.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    static constexpr std::string_view KEY_Datenart = "Datenart";
    static constexpr std::string_view KEY_LangName = "LangName";
    static constexpr std::string_view KEY_VZ = "VZ";
    static constexpr std::string_view KEY_AppVersion = "AppVersion";
    static constexpr std::string_view KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
    static constexpr std::string_view KEY_Anwendung = "Anwendung";
    static constexpr std::string_view KEY_Version = "Version";
    static constexpr std::string_view KEY_DRVersion = "DRVersion";
    static constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
    static constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner";
    static constexpr std::string_view KEY_VZbasiert = "VZbasiert";
    static constexpr std::string_view KEY_ContainerListe = "ContainerListe";
    static constexpr std::string_view KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
    static constexpr std::string_view KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
    static constexpr std::string_view KEY_DRServletname = "DRServletname";
    static constexpr std::string_view KEY_DRHostname = "DRHostname";
    static constexpr std::string_view KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
    static constexpr std::string_view KEY_MitOberflaeche = "MitOberflaeche";
    static constexpr std::string_view KEY_Teilgenerierung = "Teilgenerierung";
    static constexpr std::string_view KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
    static constexpr std::string_view KEY_Jahressteuer = "Jahressteuer";
    static constexpr std::string_view KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
    static constexpr std::string_view KEY_QuellDatenarten = "QuellDatenarten";
    static constexpr std::string_view KEY_ZielDatenart = "ZielDatenart";
    static constexpr std::string_view KEY_XMLReader = "XMLReader";
    static constexpr std::string_view KEY_XMLWriter = "XMLWriter";
    static constexpr std::string_view KEY_SortInfo = "SortInfo";
    static constexpr std::string_view KEY_IndexFields = "IndexFields";
    static constexpr std::string_view KEY_dXMLRootGroupLevelAsRoot = "dXMLRootGroupLevelAsRoot";
    static constexpr std::string_view KEY_dXMLRootElementName = "dXMLRootElementName";
    static constexpr std::string_view KEY_dXMLSchemaSpecificationVersion = "dXMLSchemaSpecificationVersion";
    static constexpr std::string_view KEY_DVLNamespace = "DVLNamespace";
    static constexpr std::string_view KEY_AnhaengeVersion = "AnhaengeVersion";
    static constexpr std::string_view KEY_AnhaengeNamespace = "AnhaengeNamespace";

    // Questions for `getWertParams`.
    static constexpr std::string_view KEY_MetaContainer = "MetaContainer";
    static constexpr std::string_view KEY_MetaFeld = "MetaFeld";
    static constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig";
    static constexpr std::string_view KEY_MetaRegel = "MetaRegel";
    static constexpr std::string_view KEY_PflichtFelder = "PflichtFelder";
    static constexpr std::string_view KEY_SortedData = "SortedData";
    static constexpr std::string_view KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
    static constexpr std::string_view KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
    static constexpr std::string_view KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
    static constexpr std::string_view KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";

    /// "MetaFeld", "MetaFeldEindeutig", "MetaContainer" and "MetaRegel" take one `std::string` and answer a pointer,
    /// which is null when there is nothing of that name. Wrong parameters throw `std::runtime_error`.
    virtual boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const = 0;

    /// The validation view, and through it the typed model.
    virtual const IMetaDataValidierung& getMetaDataValidierung() const = 0;

    virtual bool istGeneriertesModell() const { return false; }
};

} // namespace dravikrules_39_0
