/*
 * Writes the choices of one field, or of all fields if the identifier is empty, as an XML
 * document. `getSelectList` picks the fields from the metadata, `AuswahlListenWriter` keeps the
 * lists of those that have one, and the document is written once the gathering has ended. The
 * caller's text is touched only if at least one list was found.
 */
#include "plugin/services/select_list.h"

#include "plugin/base/data/metadaten.h"
#include "plugin/base/host/log.h"
#include "plugin/validation/meta_walks.h"
#include "util/xml/writer.h"

#include <map>

namespace zaro::qir2 {
namespace {

using iface::Rueckgabe;
using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

constexpr std::string_view Namespace = "http://dravik.example/ZaroXML/1.0/ZaroGetAuswahlListen";

/// Gathers select lists and writes them in the order of their fields' identifiers.
class AuswahlListenWriter {
public:
    /// Only an open enumeration has a list. Of two lists for one identifier the first stays.
    void add(std::string_view feldkennung, const IMetaFeld& feld)
    {
        if (getFeldtyp(feld) == "NichtAbgeschlosseneEnumeration") {
            listen_.emplace(feldkennung,
                            rules::wertAls<std::vector<std::string>>(feld, IMetaFeld::KEY_EnumerationWerte));
        }
    }

    /// Replaces the text by the document; without any list it leaves the text alone and answers false.
    bool write(std::string& xml) const
    {
        if (listen_.empty()) {
            return false;
        }
        xml.clear();
        util::xml::XmlStreamWriter writer(xml, "UTF-8", true);
        writer.setDefaultNamespace(Namespace);
        writer.writeStartDocument();
        writer.writeStartElement(Namespace, "ZaroGetAuswahlListen");
        for (const auto& [feldkennung, werte] : listen_) {
            writer.writeStartElement("AuswahlListe");
            writer.writeTextElement("Feldkennung", feldkennung);
            for (const std::string& wert : werte) {
                writer.writeTextElement("ListenElement", wert);
            }
            writer.writeEndElement();
        }
        writer.writeEndDocument();
        return true;
    }

private:
    std::map<std::string, std::vector<std::string>> listen_;
};

/// Stops with false at a field that has no identifier.
bool addAllFields(const IMetaDatenartVZApp& meta, AuswahlListenWriter& writer)
{
    using ContainerListe = std::vector<const rules::IMetaContainer*>;
    std::vector<const IMetaFeld*> felder;
    for (const auto* container : rules::wertAls<ContainerListe>(meta, IMetaDatenartVZApp::KEY_ContainerListe)) {
        collectMetaEintraege(*container, felder);
    }
    // Where names are unique, the plain name identifies a field; otherwise two fields may share it
    // and the path name is needed. Metadata that do not say count as unique.
    const bool uniqueNames = wertOder(meta, IMetaDatenartVZApp::KEY_Feldnamen_Eindeutig, true);
    for (const IMetaFeld* feld : felder) {
        const boost::any& feldkennung = feld->getWert(uniqueNames ? IMetaFeld::KEY_Name : IMetaFeld::KEY_PfadName);
        // Lists of earlier fields stay in the writer, and the caller still writes them.
        if (feldkennung.empty()) {
            logError("Keine Informationen zu Feld Feldkennung gefunden.");
            return false;
        }
        // Throws `boost::bad_any_cast` if the identifier is not held as a `std::string`.
        writer.add(boost::any_cast<const std::string&>(feldkennung), *feld);
    }
    return true;
}

} // namespace

std::string getFeldtyp(const IMetaFeld& feld)
{
    return wertOder(feld, IMetaFeld::KEY_Feldtyp, std::string());
}

Rueckgabe SelectListService::getSelectList(std::string_view feldkennung, std::string& xml)
{
    const ScopeTrace trace(iface::LogLevel::Info, "zaro::qir2::SelectListService::getSelectList");
    AuswahlListenWriter writer;
    if (feldkennung.empty()) {
        if (!addAllFields(meta_, writer)) {
            // Hands out what was gathered before the faulty field. If the third of five fields has
            // no identifier, the text holds the lists of the first two at most, and only the
            // return code tells that it is incomplete.
            writer.write(xml);
            return Rueckgabe::InternerFehler;
        }
    } else if (const IMetaFeld* feld = findMetaFeld(meta_, feldkennung)) {
        // The document shows the identifier as the caller wrote it, not a name read from the
        // metadata.
        writer.add(feldkennung, *feld);
    } else {
        logDetail("Keine Informationen zu Feld ", feldkennung, " gefunden.");
        // The same code as for a known field without a list; only the log tells the two apart.
        return Rueckgabe::KeineAuswahlliste;
    }

    if (!writer.write(xml)) {
        logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return Rueckgabe::KeineAuswahlliste;
    }
    return Rueckgabe::Ok;
}

} // namespace zaro::qir2
