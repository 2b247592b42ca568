/*
 * Examines the request as a whole: the number of blocks, the uniqueness of their tickets and the
 * access to the PDF files. The steps work on the request's block list, stop at the first problem
 * and return its code. They add nothing to the `VerarbeitungsErgebnis`, so details are found only
 * in the log.
 */
#include "plugin/steps/request_checks.h"

#include "host/api/factories.h"
#include "platform/files.h"
#include "plugin/base/data/nutzdaten_liste.h"
#include "plugin/base/print_utils.h"

#include <set>

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;

// Tells a missing list, an inconsistent state, from an empty one, an internal error. After `Ok`
// the callers may use the pointer and count on at least one block.
Rueckgabe checkHasBlocks(const QIRNutzdatenListe* liste)
{
    if (liste == nullptr) {
        return Rueckgabe::InkonsistenterZustand;
    }
    if (liste->empty()) {
        logError("Interner Fehler: Es liegen keine Nutzdaten vor");
        return Rueckgabe::InternerFehler;
    }
    return Rueckgabe::Ok;
}

/// Asks without opening the file, which would end the wait of a pipe's reader.
bool systemAllowsWriting(std::string_view name)
{
    const auto path = tolvaren::platform::nativePath(name);
    // A name without a native path counts as not writable.
    return path && tolvaren::platform::isWritable(*path);
}

Rueckgabe checkPdfFile(iface::IFileSystemObject& file, std::string_view name)
{
    if (name.empty()) {
        logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
        return Rueckgabe::InternerFehler;
    }
    // One file object serves all blocks, so the path must be set before anything is asked of it.
    file.setPath(name);
    if (file.access(iface::AccessMode::Exists)) {
        // The host's file object and the system must both agree; the system is asked only after
        // the host's yes.
        if (!file.access(iface::AccessMode::Writable) || !systemAllowsWriting(name)) {
            logError("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
            return Rueckgabe::PdfNichtSchreibbar;
        }
        return Rueckgabe::Ok;
    }
    if (!file.create()) {
        logError("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
        return Rueckgabe::PdfNichtSchreibbar;
    }
    // Creating it was only a trial, and the file should not stay behind if a later block fails.
    file.remove();
    return Rueckgabe::Ok;
}

} // namespace

Rueckgabe NoSammeldatenAllowed::execute(iface::IAuftrag& auftrag, const ProcessingContext&,
                                        VerarbeitungsErgebnis&) const
{
    const QIRNutzdatenListe* liste = expectNutzdatenListe(auftrag);
    if (const Rueckgabe code = checkHasBlocks(liste); code != Rueckgabe::Ok) {
        return code;
    }
    // Zero blocks are ruled out above, so passing here means exactly one.
    if (liste->size() > 1) {
        logError("Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        return Rueckgabe::SammeldatenNichtErlaubt;
    }
    return Rueckgabe::Ok;
}

Rueckgabe CheckNutzdatenTickets::execute(iface::IAuftrag& auftrag, const ProcessingContext&,
                                         VerarbeitungsErgebnis&) const
{
    const QIRNutzdatenListe* liste = expectNutzdatenListe(auftrag);
    if (const Rueckgabe code = checkHasBlocks(liste); code != Rueckgabe::Ok) {
        return code;
    }
    logDetail("NutzdatenTickets-Checks");
    // Holds views, not copies. This relies on `getNutzdatenTicket()` referring to the block's own
    // string and on the list staying unchanged during the loop.
    std::set<std::string_view> tickets;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(i).getNutzdatenTicket();
        // `insert` answers false for a ticket already seen: with "1", "2", "1" the third block
        // ends the check. Texts are compared exactly, so "1" and "01" differ.
        if (!tickets.insert(ticket).second) {
            logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return Rueckgabe::TicketMehrfach;
        }
    }
    return Rueckgabe::Ok;
}

Rueckgabe CheckPrintWriteAccess::execute(iface::IAuftrag& auftrag, const ProcessingContext& context,
                                         VerarbeitungsErgebnis&) const
{
    const iface::IAuftragsParameter& parameter = auftrag.getParameter();
    // Without a print request neither the block list nor the file system is looked at.
    if (!parameter.isDruckAngefordert()) {
        return Rueckgabe::Ok;
    }
    const QIRNutzdatenListe* liste = expectNutzdatenListe(auftrag);
    // Only a missing list fails here. For an empty one the loop below does not run and `code`
    // stays `Ok`.
    if (liste == nullptr) {
        return Rueckgabe::InkonsistenterZustand;
    }
    const auto factory = iface::getFactoryFuncById(iface::factory::FileSystemObject);
    if (factory == nullptr) {
        logError("Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return Rueckgabe::InternerFehler;
    }
    const auto file = factory(context.getContext());
    if (file == nullptr) {
        logError("Dateisystemobjekt kann nicht instanziiert werden");
        return Rueckgabe::InternerFehler;
    }

    const std::string requested = parameter.getPdfDateiname();
    Rueckgabe code = Rueckgabe::Ok;
    // Ends at the first file that fails, and its code becomes the answer; later files are then not
    // tried.
    for (std::size_t i = 0; i < liste->size() && code == Rueckgabe::Ok; ++i) {
        const std::string& ticket = liste->at(i).getNutzdatenTicket();
        code = checkPdfFile(*file, PrintUtils::getPdfFileName(requested, ticket, liste->size() > 1));
    }
    return code;
}

} // namespace zaro::qir2
