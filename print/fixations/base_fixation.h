#pragma once

#include "host/api/print/components.h"
#include "plugin/base/namespaces.h"

#include <array>
#include <string>
#include <string_view>

namespace zaro::print2::businesslogic {

/// The names of the fixation variables that hold the texts of the signature block. The long texts are for senders who
/// will collect their notice.
struct Unterschrifttexte {
    std::string_view authentifiziertLang;
    std::string_view authentifiziertKurz;
    std::string_view unterschriebenLang;
    std::string_view unterschriebenKurz;
    std::string_view unterschriftlinie;
};

/// The data items that a sender's address is made of; any may be left empty.
struct AbsenderFelder {
    std::string nameA, nameB, nameC;
    std::string strasse, hausnummer, hausnummerZusatz;
    std::string plz, ort, ortZusatz, auslandsPlz;
    std::string postfach, postfachPlz, abweichenderOrt, grosskundenPlz;
    std::string telefon, email;
};

/// The same as lists of names below one path.
struct AbsenderListen {
    std::string basisPfad;
    std::array<std::string, 9> person;   ///< 0, 3, 4: a person's name. 1: a company's. 7: telephone. 8: e-mail.
    std::array<std::string, 8> inland;   ///< 0 to 2: street, number, suffix. 4: postal code. 5: town.
    std::array<std::string, 8> ausland;  ///< Likewise, and 6: country.
    std::array<std::string, 8> postfach; ///< 4: postal code. 5: town. 7: box.
};

/// Exports what every print of a declaration needs. Each step is a hook that a derived fixation may replace.
/// `variablen` are the fixation variables of the template throughout; one that is missing reads as the empty text.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    /// Throws `PrintException` when the state lacks its service, print data or globals.
    void fixate(FormatState& state, const std::vector<std::string>& exportVariablen, const SimplyTypedMap& variablen,
                SimplyTypedMap& exportMap) override;
    void cleanup(FormatState&) override {}

    // The steps of `fixate`. The signed state and the operating mode are globals, and stay as they are once set.
    virtual void exportSigniert(SimplyTypedMap& globals, const iface::IPrintDaten* daten);
    virtual void exportTestfall(const DataSetServiceZaroDataImpl& service, SimplyTypedMap& exportMap);
    virtual void exportOperatingMode(const FormatState& state, SimplyTypedMap& globals);
    virtual void exportClientBetrieb(SimplyTypedMap& /*globals*/) {}
    virtual void exportServerBetrieb(SimplyTypedMap& /*globals*/) {}
    virtual void exportVersion(const iface::IPrintDaten& daten, const SimplyTypedMap& globals,
                               const SimplyTypedMap& variablen, SimplyTypedMap& exportMap);
    virtual void exportHashcode(std::string_view hash, SimplyTypedMap& exportMap);
    virtual void exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap& exportMap);
    /// Exports the fields that the fixation variable `liste` names, separated by commas.
    virtual void exportFeldvariablen(const FormatState& state, const SimplyTypedMap& variablen,
                                     SimplyTypedMap& exportMap, std::string_view liste, bool optional);
    virtual void exportDebugVariablen(const FormatState& state, SimplyTypedMap& exportMap,
                                      const std::string& basisName);
    virtual void exportDruckmodus(PrintMode modus, SimplyTypedMap& exportMap);

    /// Whether the case was transmitted authenticated. Throws `PrintException` for null.
    virtual bool getVersandart(const iface::IPrintDaten* daten) const;
    /// "33, 3, 6, 0" becomes "33.3.6".
    virtual std::string formatVersion(std::string_view version) const;
    virtual std::string stripCheckPrefix(std::string_view name) const;

    // The declaration's own content, for the fixations that build on this one.

    /// Needs the document type in the export map.
    virtual void exportDokumentTyp(bool authentifiziert, bool bescheid, const Unterschrifttexte& texte,
                                   const SimplyTypedMap& variablen, SimplyTypedMap& exportMap);
    virtual void exportSteuernamen(const DataSetServiceZaroDataImpl& service, const SimplyTypedMap& variablen,
                                   SimplyTypedMap& exportMap);
    static void exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exportMap);
    static void exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exportMap);
    /// Proposes a file name, which never holds a path separator or a control character.
    static void getOutputFilename(const iface::IAuftragsParameter& parameter, std::string_view jahr,
                                  std::string_view identifikation, SimplyTypedMap& exportMap);

    virtual bool convertSteuernummer(const iface::IDefinitionsdaten& definitionsdaten, std::string_view steuernummer,
                                     const SimplyTypedMap& variablen, SimplyTypedMap& exportMap,
                                     std::string_view variable);
    /// `code` is a month, 41 to 44 for a quarter, or 19 or empty for the year. A text that is no number throws.
    virtual bool exportZeitraum(SimplyTypedMap& exportMap, std::string_view variable, std::string_view jahr,
                                std::string_view code);

    /// False, with nothing exported, when the sender has no name.
    virtual bool exportAbsender(const FormatState& state, const SimplyTypedMap& variablen, SimplyTypedMap& exportMap,
                                int nummer, std::string_view ueberschrift, const AbsenderFelder& felder);
    /// The kind of sender chooses the name: 0 a person's, 2 a company's, 1 and 3 the last part of a person's.
    virtual void exportAbsenderDaten(const FormatState& state, const SimplyTypedMap& variablen,
                                     SimplyTypedMap& exportMap, int nummer, std::string_view ueberschrift, int art,
                                     const AbsenderListen& listen);
};

} // namespace zaro::print2::businesslogic
