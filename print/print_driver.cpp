/*
 * Picks the print template for a request and prints the request's data blocks as PDFs. The
 * template comes from the host's settings, either as the text itself or through a file that the
 * text names, and otherwise from the compressed data that the caller passes in. Printing takes two
 * passes: the file names of the blocks are collected first, and only when that has succeeded is a
 * PrintDaten built per block and handed to the printer. Results travel as Rueckgabe codes, and the
 * first one other than Ok ends the run and is returned.
 */
#include "print/print_driver.h"

#include "host/api/settings.h"
#include "plugin/base/data/nutzdaten_liste.h"
#include "plugin/base/host/host_objects.h"
#include "plugin/base/host/log.h"
#include "plugin/base/print_utils.h"
#include "print/print_daten.h"
#include "util/files/file_system.h"
#include "util/text/strings.h"

#include <set>

namespace zaro::qir2::PrintUtils {
namespace {

using iface::Rueckgabe;

/// The content of the file that the text names, else the text.
std::string readIfFile(iface::IServiceKontext* context, std::string text)
{
    const auto file = createHostObject(iface::factory::FileSystemObject, context);
    if (!file) {
        logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return text;
    }
    file->setPath(text);
    // Anything but a regular file, such as a directory or a missing path, gives the text back
    // unchanged, so the caller gets a string in every case.
    if (util::getFileStatus(file->getPath()) != util::FileStatus::regularFile) {
        return text;
    }
    logInfo("Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
            "Interpretiere sie als Dateipfad.");
    if (std::optional<std::string> content = file->lese()) {
        return std::move(*content);
    }
    logError("Die Druckvorlage \"", file->getPath(), "\" konnte nicht gelesen werden");
    return text;
}

/// Empty when the host has none.
std::string getExternalTemplate(iface::IServiceKontext* context)
{
    // A missing factory is only logged here; whether the function gives up is decided by
    // isAvailable below.
    if (iface::getFactoryFuncById(iface::factory::Einstellungen) == nullptr) {
        logError("Factory fuer Zaro-Einstellungen koennen nicht instanziiert werden");
    }
    const HostSettings settings(context);
    if (!settings.isAvailable()) {
        logError("Kann Objekt fuer Zaro-Einstellungen nicht instanziieren");
        return {};
    }
    std::optional<std::string> text = settings.getString(iface::setting::Druckvorlage);
    if (!text) {
        logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
        return {};
    }
    // The declaration is searched for anywhere in the text, so white space in front of it does no
    // harm. An empty text stays empty, which makes getPageDescription take the embedded template.
    return text->empty() || util::contains(*text, "<?xml") ? std::move(*text) : readIfFile(context, std::move(*text));
}

Rueckgabe collectFileNames(const QIRNutzdatenListe& liste, int anzahl, const std::string& requested,
                           std::vector<std::string>& names)
{
    // The set holds views and no copies, so the ticket strings must outlive the loop.
    std::set<std::string_view> tickets;
    for (int i = 0; i < anzahl; ++i) {
        const std::string& ticket = liste.at(i).getNutzdatenTicket();
        if (!tickets.insert(ticket).second) {
            logError("Das NutzdatenTicket \"", ticket, "\" kommt mehrfach vor");
            return Rueckgabe::TicketMehrfach;
        }
        // The last argument depends on the number of blocks to print, not on the size of the list:
        // with three blocks and nurErsterBlock set, anzahl is 1 and the argument is false.
        names.push_back(getPdfFileName(requested, ticket, anzahl > 1));
        if (names.back().empty()) {
            logError("Fuer das NutzdatenTicket \"", ticket, "\" laesst sich kein PDF-Dateiname bilden");
            return Rueckgabe::InternerFehler;
        }
    }
    return Rueckgabe::Ok;
}

// Turns a std::exception from the printer into a return code, so that the loop in printNutzdaten
// has just one kind of failure to handle.
Rueckgabe printBlock(iface::IAuftrag& auftrag, PrintDaten& daten, const Druckmittel& mittel)
{
    try {
        logDetail("Beginn PDF-Erstellung des ", daten.getBlockIndex(), "-ten Nutzdatenblocks");
        const Rueckgabe code =
            mittel.printer.printPdf(auftrag, daten, mittel.factory, mittel.vorlage, daten.getBlockAnzahl() > 1);
        if (code != Rueckgabe::Ok) {
            logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", static_cast<int>(code));
        }
        return code;
    } catch (const std::exception& error) {
        logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
        return Rueckgabe::AllgemeinerFehler;
    }
}

} // namespace

std::optional<std::string> getPageDescription(iface::IServiceKontext* context,
                                              const tolvaren::platform::Compressed& embedded)
{
    // Failures with the settings have been logged by now and arrive as an empty string, so they
    // lead to the embedded template and do not stop the print.
    if (std::string external = getExternalTemplate(context); !external.empty()) {
        logInfo("zaro::qir2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return external;
    }
    return tolvaren::platform::uncompress(embedded);
}

Rueckgabe printNutzdaten(iface::IAuftrag& auftrag, const Druckmittel& mittel, bool nurErsterBlock)
{
    const QIRNutzdatenListe* liste = findNutzdatenListe(auftrag);
    if (liste == nullptr) {
        logError("Keine Nutzdaten vorhanden");
        return Rueckgabe::AllgemeinerFehler;
    }
    int anzahl = static_cast<int>(liste->size());
    // The count is cut before the names are collected, so a repeated ticket in a later block does
    // not matter when only the first is printed. An empty list keeps the count 0, prints nothing
    // and returns Ok.
    if (nurErsterBlock && anzahl > 1) {
        logInfo("Druck erfolgt nur fuer den ersten von ", anzahl, " Nutzdatenbloecken");
        anzahl = 1;
    }
    logInfo("Beginne PDF-Erstellung von ", anzahl, " Nutzdatenbloecken");

    const iface::IAuftragsParameter& parameter = auftrag.getParameter();
    std::vector<std::string> names;
    // All names are formed before the first print, so a repeated ticket in the last block stops
    // the run before any PDF is made.
    Rueckgabe code = collectFileNames(*liste, anzahl, parameter.getPdfDateiname(), names);
    // With three blocks and a failure in the second, the third is not tried, and nothing here
    // undoes the first. After a failed name collection the loop does not start, so names[i] exists
    // for each i used.
    for (int i = 0; i < anzahl && code == Rueckgabe::Ok; ++i) {
        PrintDaten daten(liste->at(i), {i, anzahl}, mittel.meta, parameter, names[i], mittel.definitionsdaten);
        code = printBlock(auftrag, daten, mittel);
        if (code == Rueckgabe::Ok) {
            logDetail("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
        }
    }
    logInfo("Beende PDF-Erstellung: ", code == Rueckgabe::Ok ? "Keine Fehler" : "Fehler sind aufgetreten");
    return code;
}

} // namespace zaro::qir2::PrintUtils
