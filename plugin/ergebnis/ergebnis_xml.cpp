/*
 * Reads and writes the result document that lists errors and hints. Both directions run over the
 * same two element tables, so names, fields and their order are defined once. Reading collects the
 * findings into a VerarbeitungsErgebnis and does not look at Erfolg; writing cuts each list to its
 * limit and puts errors before hints. A document that cannot be read leaves a line in the log and
 * ends in an XmlError.
 */
#include "plugin/ergebnis/ergebnis_xml.h"

#include "host/api/settings.h"
#include "plugin/base/host/host_objects.h"
#include "plugin/base/host/log.h"
#include "util/xml/query.h"
#include "util/xml/reader.h"
#include "util/xml/writer.h"

#include <algorithm>
#include <array>
#include <span>

namespace zaro::qir2 {
namespace {

using util::xml::XmlQuery;
using util::xml::XmlResultSet;
using util::xml::XmlStreamWriter;

constexpr std::string_view Namespace = "http://dravik.example/ZaroXML/1.0/ZaroBearbeiteVorgang";
constexpr const char* RootName = "ZaroBearbeiteVorgang";
constexpr int DefaultLimit = 20;

// Ties a child element to the field of the finding that it is read into and written from.
struct Child {
    const char* name;
    std::string ErgebnisEintrag::*member;
    std::string_view whenEmpty = {}; ///< Without such a text, an empty child is left out.
};

/// The element of one kind of finding.
struct Element {
    const char* name;
    std::array<Child, 9> children;
};

// The order of the rows is the order in the document. The array has nine places: a row fewer would
// still compile and leave a null name, so its size must change with the table.
constexpr Element makeElement(const char* name, const char* idName, std::string_view emptyTicket)
{
    return {name,
            {{
                {"Nutzdatenticket", &ErgebnisEintrag::nutzdatenticket, emptyTicket},
                {"Feldidentifikator", &ErgebnisEintrag::feldidentifikator},
                {"Mehrfachzeilenindex", &ErgebnisEintrag::mehrfachzeilenindex},
                {"LfdNrVordruck", &ErgebnisEintrag::lfdNrVordruck},
                {"Untersachbereich", &ErgebnisEintrag::untersachbereich},
                {"PrivateKennnummer", &ErgebnisEintrag::privateKennnummer},
                {"RegelName", &ErgebnisEintrag::regelName},
                {idName, &ErgebnisEintrag::fachlicheId},
                {"Text", &ErgebnisEintrag::text},
            }}};
}

// An error without a ticket is written with "-", a hint without one gets no ticket element.
// Reading does not turn the "-" back into an empty ticket.
constexpr Element FehlerElement = makeElement("FehlerRegelpruefung", "FachlicheFehlerId", "-");
constexpr Element HinweisElement = makeElement("Hinweis", "FachlicheHinweisId", "");

XmlQuery queryFor(const Element& element)
{
    // For hints this gives "/ZaroBearbeiteVorgang[1]/Hinweis"; the names of the children are
    // relative to it.
    XmlQuery query(std::string("/") + RootName + "[1]/" + element.name, XmlQuery::NoLimit);
    for (const Child& child : element.children) {
        query.addChild(child.name);
    }
    return query;
}

ErgebnisEintrag readEintrag(const Element& element, const XmlResultSet& found)
{
    ErgebnisEintrag eintrag;
    for (const Child& child : element.children) {
        eintrag.*child.member = found.getValue(child.name);
    }
    return eintrag;
}

// The details go to the log only; the caller gets the fixed message.
[[noreturn]] void failToRead(const auto&... details)
{
    logError("Fehler beim Einlesen des Ergebnis-XML-Dokuments", details...);
    throw XmlError("Fehler beim Einlesen des XML-Dokuments");
}

std::span<const ErgebnisEintrag> limited(std::span<const ErgebnisEintrag> eintraege, std::optional<int> setting)
{
    // A missing or negative setting means 20, while 0 lists nothing. With 50 findings, -1 gives
    // 20, 5 gives 5 and 100 gives 50, since first must not reach past the end. The result is a
    // view of the entries, which must outlive it.
    const std::size_t limit = setting && *setting >= 0 ? *setting : DefaultLimit;
    return eintraege.first(std::min(eintraege.size(), limit));
}

void writeEintrag(XmlStreamWriter& writer, const Element& element, const ErgebnisEintrag& eintrag)
{
    writer.writeStartElement(element.name);
    for (const Child& child : element.children) {
        const std::string_view text = eintrag.*child.member;
        writer.writeOptionalTextElement(child.name, text.empty() ? child.whenEmpty : text);
    }
    writer.writeEndElement();
}

void writeFehlerRegelpruefung(XmlStreamWriter& writer, const ErgebnisEintrag& eintrag)
{
    writeEintrag(writer, FehlerElement, eintrag);
}

void writeHinweis(XmlStreamWriter& writer, const ErgebnisEintrag& eintrag)
{
    writeEintrag(writer, HinweisElement, eintrag);
}

void writeErfolg(XmlStreamWriter& writer, std::string_view telenummer, std::string_view ordnungsbegriff)
{
    // Without either number the element is written empty; with one of them the other is just left
    // out.
    if (telenummer.empty() && ordnungsbegriff.empty()) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeOptionalTextElement("Telenummer", telenummer);
    writer.writeOptionalTextElement("Ordnungsbegriff", ordnungsbegriff);
    writer.writeEndElement();
}

} // namespace

VerarbeitungsErgebnis readErgebnisXml(std::string_view document)
{
    VerarbeitungsErgebnis ergebnis;
    if (document.empty()) {
        return ergebnis;
    }
    XmlQuery query;
    // addChild returns the row under which the matches are fetched below. Errors and hints are
    // fetched apart, so their order relative to each other in the document is lost.
    const std::size_t fehlerRow = query.addChild(queryFor(FehlerElement));
    const std::size_t hinweisRow = query.addChild(queryFor(HinweisElement));
    try {
        const XmlResultSet result = util::xml::readXml(document, query, {.expectedEncoding = "UTF-8"});
        if (result.hasError()) {
            failToRead();
        }
        for (const XmlResultSet& found : result.getSubResults(fehlerRow)) {
            ergebnis.addFehlerEintrag(readEintrag(FehlerElement, found));
        }
        for (const XmlResultSet& found : result.getSubResults(hinweisRow)) {
            ergebnis.addHinweisEintrag(readEintrag(HinweisElement, found));
        }
    } catch (const XmlResultSet::ParseException& error) {
        failToRead(error.what(), error.getPath());
    }
    return ergebnis;
}

std::string writeErgebnisXml(iface::IServiceKontext* context, const iface::IAuftragsParameter& parameter,
                             const VerarbeitungsErgebnis& ergebnis)
{
    const HostSettings settings(context);
    // Output that is turned off is passed as 0. An empty optional would not do, as it stands for
    // the default of 20.
    const auto fehler =
        limited(ergebnis.getFehler(), parameter.isFehlerAusgeben() ? settings.getInt(iface::setting::MaxFehler) : 0);
    const auto hinweise = limited(ergebnis.getHinweise(),
                                  parameter.isHinweiseAusgeben() ? settings.getInt(iface::setting::MaxHinweise) : 0);

    std::string xml;
    XmlStreamWriter writer(xml, "UTF-8", true);
    writer.setDefaultNamespace(Namespace);
    writer.writeStartDocument();
    writer.writeStartElement(Namespace, RootName);
    for (const ErgebnisEintrag& eintrag : fehler) {
        writeFehlerRegelpruefung(writer, eintrag);
    }
    for (const ErgebnisEintrag& eintrag : hinweise) {
        writeHinweis(writer, eintrag);
    }
    // Looks at all errors but only at listed hints. Three errors with a limit of 0 give neither
    // findings nor Erfolg; three hints with a limit of 0 and no error give Erfolg.
    if (ergebnis.getFehler().empty() && hinweise.empty()) {
        if (parameter.isTelenummerAusgeben() || parameter.isOrdnungsbegriffAusgeben()) {
            writeErfolg(writer, ergebnis.getTelenummer(), ergebnis.getOrdnungsbegriff());
        } else {
            writeErfolg(writer, {}, {});
        }
    }
    writer.writeEndDocument();
    return xml;
}

} // namespace zaro::qir2
