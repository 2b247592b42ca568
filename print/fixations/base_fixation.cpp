/*
 * Fills print variables with data on the tax case, the versions, the operating mode and the print
 * mode. fixate first makes sure of its sources and then runs the export steps one after another.
 * The signature and the operating mode go into the global variables, where a value that is already
 * present wins; the other results go into exportMap. Later steps and the conditions of a template
 * can thus read the first two from the global scope.
 */
#include "print/fixations/base_fixation.h"

#include "host/api/print/errors.h"
#include "plugin/base/host/log.h"
#include "print/access.h"
#include "print/variablen.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"
#include "util/time/zaro_date.h"

namespace zaro::print2::businesslogic {
namespace {

using qir2::logDetail;
using qir2::logError;

// A missing variable gives 0, and the cast takes any number, so the result need not be one of the
// enumerators. exportDruckmodus has a default case for that.
PrintMode getDruckmodus(const SimplyTypedMap& globals)
{
    return static_cast<PrintMode>(globals.getIntVariable(getZAROPRINT2_CONTEXT_PRINT_MODE()).value_or(0));
}

void logVersandart(const iface::IPrintDaten& daten)
{
    logDetail("Steuerfall Versandart: ", daten.getAuftragsParameter().getVersandart());
}

} // namespace

void BaseFixation2::fixate(FormatState& state, const std::vector<std::string>&, const SimplyTypedMap& variablen,
                           SimplyTypedMap& exportMap)
{
    // The three checks precede the first export, so an exception from them leaves the global
    // variables and exportMap as they were.
    const DataSetServiceZaroDataImpl* service = getDataSetService(state);
    if (service == nullptr) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
    }
    const iface::IPrintDaten* daten = service->getPrintDaten();
    if (daten == nullptr) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine ZaroData Anbindung? "
                             "Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen");
    }
    FormatStateVariables* globals = getVariables(state, Scope::Global);
    if (globals == nullptr) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen");
    }

    exportSigniert(*globals, daten);
    exportTestfall(*service, exportMap);
    exportOperatingMode(state, *globals);
    exportVersion(*daten, *globals, variablen, exportMap);
    exportHashcode(daten->getAuftragsParameter().getHashcode(), exportMap);
    exportUebermittlungszeitpunkt(daten, exportMap);
    // Both calls do the same for a different list of fields; the last argument is handed on to
    // exportDataField and marks the second list as optional.
    exportFeldvariablen(state, variablen, exportMap, "feldvariablen.feldids", false);
    exportFeldvariablen(state, variablen, exportMap, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exportMap, "ZaroPrintDebugVariable");
    exportDruckmodus(getDruckmodus(*globals), exportMap);
    exportMap.setStringVariable(key::ErsteSeiteDruck, daten->getAuftragsParameter().isTeilpruefung() ? "1" : "0");
    exportMap.setStringVariable(key::Copyright, "");
}

// The result says whether the case is authenticated; the Versandart itself is only logged. Null
// ends the fixation with an exception, whereas exportUebermittlungszeitpunkt logs it and returns.
bool BaseFixation2::getVersandart(const iface::IPrintDaten* daten) const
{
    if (daten == nullptr) {
        logError("Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.");
    }
    logVersandart(*daten);
    return daten->getAuftragsParameter().isAuthentifiziert();
}

void BaseFixation2::exportSigniert(SimplyTypedMap& globals, const iface::IPrintDaten* daten)
{
    // No derived fixation decides whether a case counts as signed.
    const bool signiert = BaseFixation2::getVersandart(daten);
    // getVersandart has thrown for null by now, so daten can be dereferenced below. A value set
    // earlier is kept, even if it contradicts the one just determined.
    if (const auto bisher = globals.getStringVariable(key::IstSigniert)) {
        logDetail("Ausdruck gilt bereits als signiert: ", *bisher);
        return;
    }
    logVersandart(*daten);
    globals.setStringVariable(key::IstSigniert, signiert ? value::Ja : value::Nein);
    logDetail(signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestfall(const DataSetServiceZaroDataImpl& service, SimplyTypedMap& exportMap)
{
    // Without print data neither the Testmerker nor the test flag is set in exportMap.
    const iface::IPrintDaten* daten = findPrintDaten(service);
    if (daten == nullptr) {
        return;
    }
    const std::string testmerker = daten->getAuftragsParameter().getTestmerker();
    exportMap.setStringVariable(key::Testmerker, testmerker);
    logDetail("Testmerker: ", testmerker);
    logDetail("Hersteller: ", daten->getAuftragsParameter().getHerstellerId());

    // An empty text, "0" and "000000000" mean that this is no test case. Another text, such as
    // "1", makes it one.
    const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
    logDetail(testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exportMap.setStringVariable(key::IstTestfall, testfall ? value::Ja : value::Nein);
}

void BaseFixation2::exportOperatingMode(const FormatState& state, SimplyTypedMap& globals)
{
    if (getDataSetService(state) == nullptr) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen");
    }
    // A mode that is already set stays, and the client or server step is not run again.
    if (globals.hasVariable(key::Betriebsmodus)) {
        return;
    }
    const std::optional<std::string> angabe = globals.getStringVariable(BetriebsmodusVariable);
    if (!angabe) {
        // No statement at all means client, whereas an unknown number further down gives
        // value::Unbekannt and runs neither the client nor the server step.
        qir2::logWarning("Betriebsmodus per Variable ", BetriebsmodusVariable,
                         " NICHT angegeben - Annahme: Client - Betrieb");
        globals.setStringVariable(key::Betriebsmodus, value::Client);
        exportClientBetrieb(globals);
        return;
    }

    // Text that cannot be read as a number becomes 0 and is then compared like any other number.
    const int nummer = util::fromString(*angabe, 0);
    std::string_view modus = value::Unbekannt;
    if (nummer == static_cast<int>(Betriebsmodus::Server)) {
        modus = value::Server;
        // Runs before key::Betriebsmodus is written, so this step cannot read the mode from
        // globals yet. In the branch without a statement the mode is written first.
        exportServerBetrieb(globals);
    } else if (nummer == static_cast<int>(Betriebsmodus::Client)) {
        modus = value::Client;
        exportClientBetrieb(globals);
    } else {
        logError("Unbekannter Betriebsmodus von zaroprint: ", nummer);
    }
    globals.setStringVariable(key::Betriebsmodus, modus);
    logDetail("ZaroPrint Betriebsmodus: ", modus);
}

void BaseFixation2::exportVersion(const iface::IPrintDaten& daten, const SimplyTypedMap& globals, const SimplyTypedMap&,
                                  SimplyTypedMap& exportMap)
{
    // The footer is set only when there is a text; otherwise exportMap keeps what it holds.
    // exportHashcode treats an empty hash the same way.
    if (const std::string fusstext = daten.getAuftragsParameter().getFusstext(); !fusstext.empty()) {
        exportMap.setStringVariable(key::Fusstext, fusstext);
    }
    const std::string framework = formatVersion(globals.getText(PrintVersionVariable));
    const std::string plugin =
        stripCheckPrefix(globals.getText(key::PluginName)) + " " + formatVersion(globals.getText(key::PluginVersion));
    // With the versions "1, 2, 3, 4" and "5, 6, 7, 8" and the plugin name "checkABC" the text ends
    // in "1.2.3/ABC 5.6.7".
    exportMap.setStringVariable(key::Programmversion, "gedruckt mit Zaro-Print " + framework + "/" + plugin);
}

// Cuts off the last comma and what follows it, turns the remaining commas into dots and removes
// the blanks: "1, 2, 3, 4" becomes "1, 2, 3" and then "1.2.3". Without a comma rfind returns npos,
// and substr keeps the whole text.
std::string BaseFixation2::formatVersion(std::string_view version) const
{
    return util::removeAll(util::replaceAll(version.substr(0, version.rfind(',')), ",", "."), " ");
}

std::string BaseFixation2::stripCheckPrefix(std::string_view name) const
{
    // Matched at the start and in lower case only: "checkABC" gives "ABC", while "CheckABC" stays
    // as it is.
    constexpr std::string_view Prefix = "check";
    return std::string(name.substr(name.starts_with(Prefix) ? Prefix.size() : 0));
}

void BaseFixation2::exportHashcode(std::string_view hash, SimplyTypedMap& exportMap)
{
    if (!hash.empty()) {
        exportMap.setStringVariable(key::Hashcode, hash);
    }
}

void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* daten, SimplyTypedMap& exportMap)
{
    if (daten == nullptr) {
        logError("Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string stempel = daten->getAuftragsParameter().getUebermittlungszeitpunkt();
    if (stempel.empty()) {
        logDetail("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    // The form is checked before the parse, so a malformed stamp ends here. Date and time are
    // therefore set together or not at all.
    if (!util::isTimeStamp(stempel)) {
        logError("Der Uebermittlungszeitpunkt \"", stempel,
                 "\" ist kein Zeitpunkt der Form JJJJMMTThhmmss - wird ignoriert");
        return;
    }
    util::ZaroDate zeitpunkt;
    util::parseZaroDate(stempel, zeitpunkt);
    exportMap.setStringVariable(key::UebermittlungDatum, zeitpunkt.format("%d.%m.%Y"));
    exportMap.setStringVariable(key::UebermittlungZeit, zeitpunkt.format("%H:%M:%S"));
}

// The argument liste names the variable that holds the field ids, separated by commas; it is not
// the list itself. With the prefix "p." and the ids "a,b" the fields are exported as "p.a" and
// "p.b".
void BaseFixation2::exportFeldvariablen(const FormatState& state, const SimplyTypedMap& variablen,
                                        SimplyTypedMap& exportMap, std::string_view liste, bool optional)
{
    const std::string prefix = variablen.getText("prefix.feldvariablen");
    for (const std::string& id : PrintUtil_splitStringX(variablen.getText(liste), ',')) {
        exportDataField(state, id, exportMap, prefix + id, optional, "");
    }
}

void BaseFixation2::exportDebugVariablen(const FormatState& state, SimplyTypedMap& exportMap,
                                         const std::string& basisName)
{
    const DataSetServiceZaroDataImpl* service = getDataSetService(state);
    const FormatStateVariables* globals = getVariables(state, Scope::Global);
    if (service == nullptr || findPrintDaten(*service) == nullptr || globals == nullptr) {
        return;
    }
    // Outside the debug mode fields with these names have no effect, so they cannot overwrite
    // variables of a normal print.
    if (getDruckmodus(*globals) != PrintMode::Debug) {
        logDetail("Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                  "moeglich ist!");
        return;
    }
    // The fields must be numbered from 1 without a gap, because the first number without a field
    // ends the loop: if 1 and 3 exist but 2 does not, only 1 is read.
    for (int i = 1; const auto feld = service->getDataItem(basisName + "." + std::to_string(i)); ++i) {
        const DataItemDataField* item = asDataItem(*feld);
        if (item == nullptr) {
            // A field of another type is passed over without ending the loop, so the fields after
            // it are still read.
            continue;
        }
        // The property called basisName holds the name of the variable to set, and the value of
        // the field becomes its content: property "x" and value "5" set x to "5".
        if (const auto variable = item->properties.getStringVariable(basisName)) {
            exportMap.setStringVariable(*variable, item->wert);
        } else {
            logError("Bei Feld mit ID >", basisName, "< ist die Eigenschaft >", item->kennung,
                     "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

void BaseFixation2::exportDruckmodus(PrintMode modus, SimplyTypedMap& exportMap)
{
    const auto exportiere = [&](std::string_view name, std::string_view hinweis) {
        exportMap.setStringVariable(key::Druckmodus, name);
        exportMap.setStringVariable(key::DruckmodusHinweis, hinweis);
    };
    // Preview, Live and Debug return at once. Unknown and numbers outside the enumerators leave
    // the switch and reach the log call, which reads back the hint just stored.
    switch (modus) {
    case PrintMode::Preview: exportiere("PREVIEW", "*** Entwurf ***"); return;
    // The hint is a blank and not an empty text, so the variable has content but shows nothing in
    // the print.
    case PrintMode::Live: exportiere("LIVE", " "); return;
    case PrintMode::Debug: exportiere("DEBUG", "*** Debugversion ***"); return;
    case PrintMode::Unknown: exportiere("UNKNOWN", "Unbekannter Druckmodus"); break;
    default: exportiere("UNGUELTIG", "Ungueltiger Druckmodus");
    }
    logError(exportMap.getText(key::DruckmodusHinweis));
}

} // namespace zaro::print2::businesslogic
